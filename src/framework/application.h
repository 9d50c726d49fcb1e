#pragma once

#include <QApplication>

namespace framework {

// The application object: the last catch-all, so that a failure in any event handler ends in the
// default report instead of crossing the event loop. Qt's own texts speak Danish.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace framework
