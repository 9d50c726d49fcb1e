/*
 * Reads the program's arguments into an Arguments value, then acts on it once the program runs,
 * either at the start or when a later start hands over a path. parse only classifies: it returns
 * Help, Version or Wrong with their text, or checks the single path against the file system and
 * the picture extensions. show turns Picture, Folder and Refused into the viewer or the
 * information box. handedOver re-runs parse on a handed path and brings the right window to the
 * front. instanceSocket derives the name a running program and a later start share.
 */
#include "shell/commandLine.h"

#include "framework/guard.h"
#include "framework/timer.h"
#include "platform/platform.h"
#include "services/infUnit.h"
#include "services/mainState.h"
#include "shell/main.h"
#include "viewer/bilUnit.h"
#include "viewer/viewer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace commandLine {

namespace {

// "Billeder er filer, der ender på .bmp, .jpg, ... eller .wmf."
QString pictureFiles() {
    QStringList extensions;
    // Joins all extensions but the last with commas and puts the last after "eller".
    for (std::string_view extension : pictureExtensions)
        extensions.append(QString::fromLatin1(extension.data(), qsizetype(extension.size())));
    const QString last = extensions.takeLast();
    return QStringLiteral("Billeder er filer, der ender på ") + extensions.join(QStringLiteral(", ")) +
           QStringLiteral(" eller ") + last + '.';
}

QString helpText() {
    return QStringLiteral(
               "Brug: kolibra [BILLEDE | MAPPE]\n"
               "Kolibra er en billedfremviser med billedlister og diashow.\n"
               "\n"
               "  BILLEDE     vis billedet i fremviseren, blandt billederne i dets mappe\n"
               "  MAPPE       vis mappens billeder fra det første\n"
               "  --help      vis denne hjælp og afslut\n"
               "  --version   vis versionen og afslut\n"
               "\n"
               "Kører Kolibra allerede, vises billedet dér.\n") +
           pictureFiles() + '\n';
}

Arguments wrong(const QString& why) {
    Arguments result;
    result.kind = Arguments::Wrong;
    result.text = QStringLiteral("kolibra: ") + why + QStringLiteral("\nSe 'kolibra --help'.\n");
    return result;
}

}  // namespace

Arguments parse(const QStringList& arguments, const QString& folder) {
    Arguments result;
    QStringList paths;
    bool options = true;
    // Help and version return at once, so later arguments are never checked: "a.jpg --help" gives
    // Help, not Picture.
    for (const QString& argument : arguments) {
        // After "--", arguments starting with '-' count as paths, which lets a file named "-x.jpg"
        // be given.
        if (options && argument == QStringLiteral("--")) {
            options = false;
        } else if (options && (argument == QStringLiteral("--help") || argument == QStringLiteral("-h"))) {
            result.kind = Arguments::Help;
            result.text = helpText();
            return result;
        } else if (options && argument == QStringLiteral("--version")) {
            result.kind = Arguments::Version;
            result.text = QStringLiteral("kolibra " KOLIBRA_VERSION "\n");
            return result;
        } else if (options && argument.startsWith('-') && argument.size() > 1) {
            return wrong(QStringLiteral("ukendt tilvalg '%1'").arg(argument));
        } else {
            paths.append(argument);
        }
    }
    // With no path the result stays Start with empty fields.
    if (paths.isEmpty())
        return result;
    if (paths.size() > 1)
        return wrong(QStringLiteral("kun ét billede eller én mappe ad gangen"));

    // A file manager may hand over a URL of a local file.
    QString given = paths.front();
    if (given.startsWith(QStringLiteral("file:")))
        given = QUrl(given).toLocalFile();
    // A relative path is resolved from folder and then cleaned. For example, folder "/home/u" and
    // "../p/a.jpg" give "/home/p/a.jpg".
    const QString path = QDir::cleanPath(QDir(folder).absoluteFilePath(given));
    result.path = path;
    // A folder is checked first, so a folder whose name ends like a picture file is still shown as
    // a folder.
    if (platform::folderExists(path)) {
        result.kind = Arguments::Folder;
    } else if (!platform::fileExists(path)) {
        result.kind = Arguments::Refused;
        result.lines = {QStringLiteral("Filen eller mappen findes ikke:"), path};
    } else if (!isPictureFile(QFileInfo(path).fileName())) {
        result.kind = Arguments::Refused;
        result.lines = {QStringLiteral("Filen er ikke et billede, som Kolibra kan vise:"), path, pictureFiles()};
    } else {
        result.kind = Arguments::Picture;
    }
    return result;
}

QString instanceSocket(const QString& root) {
    // The name is the first 16 hex digits of the root's SHA-256, so the same root always gives the
    // same socket and different roots almost never collide.
    const QString name = QCryptographicHash::hash(root.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    QString folder = platform::runtimeFolder();
    // Without a runtime folder the system's temporary folder is used.
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + platform::sep + QStringLiteral("kolibra-") + name + QStringLiteral(".socket");
}

void show(const Arguments& arguments) {
    // Start, Help, Version and Wrong reach the default case and do nothing here.
    framework::guard([&] {
        switch (arguments.kind) {
        case Arguments::Picture:
            // As a folder shown from a list: the slideshow goes on where it is switched on.
            mainState->Timer->stop();
            viewer::showFile(arguments.path);
            break;
        case Arguments::Folder:
            mainState->Timer->stop();
            viewer::showFolder(arguments.path);
            break;
        case Arguments::Refused: showInformation(arguments.lines); break;
        default: break;
        }
    });
}

void handedOver(const QString& path) {
    // An empty path means the later start had no argument, which gives Start. A path is prefixed
    // with "--" so one beginning with '-' is not taken as an option, and a relative one is
    // resolved from the root folder.
    const Arguments arguments = path.isEmpty() ? Arguments() : parse({QStringLiteral("--"), path}, QDir::rootPath());
    QWidget* front = mainform;
    if (arguments.kind == Arguments::Picture || arguments.kind == Arguments::Folder)
        front = bilform;
    show(arguments);
    // Start shows the main window even if it was hidden. Refused leaves it alone, since the
    // information box carries the message.
    if (front == mainform && arguments.kind != Arguments::Refused)
        mainform->show();
    // Raising a hidden window would do nothing useful, so only a visible one is brought forward.
    if (front->isVisible()) {
        front->raise();
        front->activateWindow();
    }
}

}  // namespace commandLine
