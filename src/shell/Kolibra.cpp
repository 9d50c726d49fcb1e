#include "framework/application.h"
#include "framework/instance.h"
#include "framework/widgets.h"
#include "platform/platform.h"
#include "shell/commandLine.h"
#include "shell/main.h"
#include "shell/start.h"

#include <QDir>

#include <cstdio>
#include <memory>
#include <utility>

namespace {

// Help and version go to the output and end the program before any window is made.
bool printed(const commandLine::Arguments& arguments) {
    if (arguments.kind != commandLine::Arguments::Help && arguments.kind != commandLine::Arguments::Version)
        return false;
    std::fputs(arguments.text.toLocal8Bit().constData(), stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Before the window system is asked for, so --help and --version work where there is none. Qt's
    // own options (-platform, -style) are not known here; they are gone from the second look.
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given.append(QString::fromLocal8Bit(argv[i]));
    if (printed(commandLine::parse(given, QDir::currentPath())))
        return 0;

    framework::Application app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(KOLIBRA_APP_ID));
    const commandLine::Arguments arguments = commandLine::parse(app.arguments().mid(1), QDir::currentPath());
    if (printed(arguments))
        return 0;
    if (arguments.kind == commandLine::Arguments::Wrong) {
        std::fputs(arguments.text.toLocal8Bit().constData(), stderr);
        return 2;
    }

    // One program per root folder: a later start hands its path to the one running and ends.
    framework::SingleInstance instance(commandLine::instanceSocket(platform::rootFolder()));
    switch (instance.start(arguments.path)) {
    case framework::SingleInstance::Role::HandedOver: return 0;
    case framework::SingleInstance::Role::NoAnswer:
        std::fputs("kolibra: Kolibra kører allerede, men svarer ikke.\n", stderr);
        return 1;
    default: break;
    }

    createWindows();
    mainform->show();
    // The start as always; once the main window is framed, the picture or folder asked for, and
    // after it, in their order, what later starts handed over meanwhile.
    struct Waiting {
        bool framed = false;
        QStringList handedOver;
    };
    auto waiting = std::make_shared<Waiting>();
    instance.onMessage([waiting](const QString& path) {
        if (waiting->framed)
            commandLine::handedOver(path);
        else
            waiting->handedOver.append(path);
    });
    framework::whenFramed(mainform, [arguments, waiting] {
        waiting->framed = true;
        commandLine::show(arguments);
        for (const QString& path : std::exchange(waiting->handedOver, {}))
            commandLine::handedOver(path);
    });
    const int code = app.exec();
    destroyWindows();
    return code;
}
