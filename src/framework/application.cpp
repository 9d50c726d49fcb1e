#include "framework/application.h"

#include "framework/guard.h"

namespace framework {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // The main window ends the program itself; hidden windows never keep it alive.
    setQuitOnLastWindowClosed(false);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    runSafely([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace framework
