#include "framework/application.h"

#include "framework/guard.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace framework {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // The main window ends the program itself; hidden windows never keep it alive.
    setQuitOnLastWindowClosed(false);
    // The whole interface is Danish, so Qt's own texts (the file dialog, standard buttons) are too,
    // whatever language the user runs in.
    auto* qtTexts = new QTranslator(this);
    if (qtTexts->load(QStringLiteral("qtbase_da"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qtTexts);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    runSafely([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace framework
