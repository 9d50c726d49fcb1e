#pragma once
// What the editing subsystem's own files share.

#include <QPoint>
#include <QString>
#include <functional>

class QWidget;

// Runs an editing step inside the standard guard. A change that the picture memory budget cannot
// hold is refused with its own message instead, and the picture stays. True when the step ran to
// its end.
bool guardEdit(const std::function<void()>& work);

// The reason ErrorInfo gives for a result of starting the outside editor.
QString errorInfoText(int Nr);

// Where a dialog goes without a position file: beside the main window, 220 pixels right of its
// right edge and 300 pixels below its top.
QPoint besideMainWindow();
// A row of a dialog's controls, 28 pixels high, laid out left to right.
QWidget* controlRow(QWidget* parent, const char* name);
