#pragma once

#include <QWidget>

class QTextBrowser;

// The help window: the installed help pages.
class Tbilledform : public QWidget {
    Q_OBJECT
public:
    QTextBrowser* WebBrowser1;

    Tbilledform();
    // Shows the page of a topic; callers show the window first.
    void visHjemmeside(const QString& topic);
};

extern Tbilledform* billedform;
