#pragma once
// Controls explained on one line of text instead of pop-up tool-tips: while the pointer is on a
// control, its explanation stands on the line; leaving the control writes the empty text.

#include <QString>
#include <functional>

class QWidget;

namespace framework {

class Action;

// Where explanations are written; installed by the window that shows the line, emptied when it goes.
void setExplanationLine(std::function<void(const QString&)> write);

// The pointer entering the control writes text() (the control's MouseEnter); leaving it writes the
// empty text (its MouseLeave), or the explanation of an explained control around it that the pointer
// is still on, as if the pointer had entered that one again.
void explain(QWidget* control, const std::function<QString()>& text);
void explain(QWidget* control, const QString& text);
// The action's hint as it is when the pointer enters.
void explain(QWidget* control, const Action* action);
// Only leaving the control writes (the empty text); entering it leaves the line as it is.
void explainLeavingOnly(QWidget* control);

}  // namespace framework
