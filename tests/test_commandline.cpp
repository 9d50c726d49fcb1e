/*
 * Qt Test cases for the command line. commandLine::parse turns arguments and a working folder into
 * an Arguments value holding a kind, an absolute path, box lines for a refusal and a text for
 * help, version or wrong use; commandLine::show acts on that value in the running viewer. Pictures
 * made once in initTestCase live in a temporary folder for the whole run, while each test gets a
 * fresh, unstarted fixture::Root. The last tests start the built program as real processes in a
 * temporary home and check the single-instance handover over a local socket, including a socket
 * that a crash left behind.
 */
#include "framework/instance.h"
#include "platform/platform.h"
#include "services/mainState.h"
#include "shell/commandLine.h"
#include "shell/main.h"
#include "support/fixture.h"
#include "viewer/bilUnit.h"
#include "viewer/viewer.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using commandLine::Arguments;
using framework::modalTest::shown;

// Needed so that Arguments::Kind can serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Arguments::Kind)

class TestCommandLine : public QObject {
    Q_OBJECT
    std::unique_ptr<fixture::Root> root;
    // Owned by the test object, so the folder and its pictures last through every test and are
    // removed when the object is destroyed.
    QTemporaryDir files;

    // Joins a name onto the temporary folder, giving the absolute paths that parse is expected to
    // return.
    QString file(const QString& name) const { return files.path() + "/" + name; }

    // The real program's runtime and data folders in home, and no Kolibra installed on the machine.
    static QProcessEnvironment programEnvironment(const QTemporaryDir& home) {
        // The XDG base directory rules ask that the runtime folder exist and be reachable by its
        // owner only before a program uses it.
        QDir().mkpath(home.filePath("run"));
        QFile::setPermissions(home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", home.filePath("run"));
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        environment.insert("XDG_DATA_DIRS", home.filePath("no-system-data"));
        // The child process then runs without a display.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        return environment;
    }

private Q_SLOTS:
    // Three pictures whose names differ in case and extension, plus a text file that is not a
    // picture, so that parse and the folder listing must tell them apart.
    void initTestCase() {
        fixture::writePicture(file("Ferie/a.png"), {40, 30}, Qt::red);
        fixture::writePicture(file("Ferie/b.jpg"), {40, 30}, Qt::green);
        fixture::writePicture(file("Ferie/C.JPG"), {40, 30}, Qt::blue);
        fixture::writeFile(file("Ferie/noter.txt"), "ikke et billede\n");
        QDir().mkpath(file("Tom"));
    }
    // Not started here: parse needs no running program, and the tests that show something call
    // start themselves.
    void init() { root = std::make_unique<fixture::Root>(); }
    void cleanup() { root.reset(); }

    // The path column is relative to the temporary folder, and an empty path means none. firstLine
    // is the first box line of a refusal.
    void theArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Arguments::Kind>("kind");
        QTest::addColumn<QString>("path");  // relative to the test's folder
        QTest::addColumn<QString>("firstLine");

        QTest::newRow("no argument") << QStringList() << Arguments::Start << ""
                                     << "";
        QTest::newRow("a picture") << QStringList{file("Ferie/b.jpg")} << Arguments::Picture << "Ferie/b.jpg"
                                   << "";
        // The relative path is resolved against the working folder and cleaned, so
        // "Ferie/../Ferie/a.png" gives file("Ferie/a.png").
        QTest::newRow("a picture, relative")
            << QStringList{"Ferie/../Ferie/a.png"} << Arguments::Picture << "Ferie/a.png"
            << "";
        QTest::newRow("a picture in capitals") << QStringList{"Ferie/C.JPG"} << Arguments::Picture << "Ferie/C.JPG"
                                               << "";
        // A file URL is turned into its local path.
        QTest::newRow("a file URL") << QStringList{"file://" + file("Ferie/a.png")} << Arguments::Picture
                                    << "Ferie/a.png"
                                    << "";
        // After "--", a name that starts with a dash is taken as a path, here a missing one, and
        // not as an option.
        QTest::newRow("a name like an option, after --")
            << QStringList{"--", "-x.png"} << Arguments::Refused << "-x.png"
            << "Filen eller mappen findes ikke:";
        QTest::newRow("a folder") << QStringList{file("Ferie")} << Arguments::Folder << "Ferie"
                                  << "";
        // The trailing slash is dropped.
        QTest::newRow("a folder with a slash") << QStringList{"Ferie/"} << Arguments::Folder << "Ferie"
                                               << "";
        QTest::newRow("a missing path") << QStringList{"Ferie/borte.png"} << Arguments::Refused << "Ferie/borte.png"
                                        << "Filen eller mappen findes ikke:";
        // An existing file that is not a picture is refused with a first line of its own.
        QTest::newRow("a text file") << QStringList{"Ferie/noter.txt"} << Arguments::Refused << "Ferie/noter.txt"
                                     << "Filen er ikke et billede, som Kolibra kan vise:";
        QTest::newRow("--help") << QStringList{"--help"} << Arguments::Help << ""
                                << "";
        // -h wins even when it comes after a path.
        QTest::newRow("-h after a path") << QStringList{"Ferie", "-h"} << Arguments::Help << ""
                                         << "";
        QTest::newRow("--version") << QStringList{"--version"} << Arguments::Version << ""
                                   << "";
        QTest::newRow("an unknown option") << QStringList{"--slideshow"} << Arguments::Wrong << ""
                                           << "";
        // Only one path is taken; two paths are wrong use.
        QTest::newRow("two paths") << QStringList{"Ferie/a.png", "Ferie/b.jpg"} << Arguments::Wrong << ""
                                   << "";
    }

    void theArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(Arguments::Kind, kind);
        QFETCH(QString, path);
        QFETCH(QString, firstLine);
        // The second argument is the working folder that relative arguments resolve against.
        const Arguments parsed = commandLine::parse(arguments, files.path());
        QCOMPARE(parsed.kind, kind);
        // The expected absolute path, or a null QString when the row names none.
        QCOMPARE(parsed.path, path.isEmpty() ? QString() : file(path));
        if (kind == Arguments::Refused) {
            // A refusal carries two box lines: the reason, then the absolute path.
            QCOMPARE(parsed.lines.value(0), firstLine);
            QCOMPARE(parsed.lines.value(1), file(path));
        } else {
            QVERIFY(parsed.lines.isEmpty());
        }
        if (kind == Arguments::Help)
            QVERIFY(parsed.text.startsWith("Brug: kolibra [BILLEDE | MAPPE]\n"));
        if (kind == Arguments::Version)
            QVERIFY(parsed.text.startsWith("kolibra 1."));
        if (kind == Arguments::Wrong)
            QVERIFY(parsed.text.startsWith("kolibra: ") && parsed.text.endsWith("Se 'kolibra --help'.\n"));
    }

    void aPictureIsShownAmongTheOthersOfItsFolder() {
        root->start();
        // The path is absolute, so the working folder "/" plays no part.
        commandLine::show(commandLine::parse({file("Ferie/b.jpg")}, "/"));
        QVERIFY(bilform->isVisible());
        QCOMPARE(viewer::shownPicture(), file("Ferie/b.jpg"));
        // The text file is not counted, so the folder holds three pictures.
        QCOMPARE(bilform->antalBilleder, 3);
        // Index 1 for b.jpg means the folder is ordered without regard to case: a.png, b.jpg,
        // C.JPG. Ordering by raw character codes would put C.JPG first.
        QCOMPARE(mainState->theIndex, 1);
        // Stepping goes on through the folder.
        viewer::stepForward();
        // stepForward moves to index 2, the last of the three.
        QCOMPARE(viewer::shownPicture(), file("Ferie/C.JPG"));
    }

    void aFolderIsShownFromItsFirstPicture() {
        root->start();
        commandLine::show(commandLine::parse({file("Ferie")}, "/"));
        QVERIFY(bilform->isVisible());
        QCOMPARE(viewer::shownPicture(), file("Ferie/a.png"));
        QCOMPARE(mainState->theIndex, 0);
        QCOMPARE(bilform->antalBilleder, 3);
    }

    void whatCannotBeShownIsToldAndTheProgramGoesOn() {
        root->start();
        // The refusal becomes a box and the viewer stays hidden.
        commandLine::show(commandLine::parse({file("Ferie/noter.txt")}, "/"));
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].lines.value(0), "Filen er ikke et billede, som Kolibra kan vise:");
        QVERIFY(!bilform->isVisible());
        // A second call still works after the refusal, here for a missing path.
        commandLine::show(commandLine::parse({file("borte")}, "/"));
        QCOMPARE(shown().size(), 2);
        QCOMPARE(shown()[1].lines, QStringList({"Filen eller mappen findes ikke:", file("borte")}));
    }

    void aSecondStartHandsOverItsPicture() {
        // The second start is the real program, on the same root folder and runtime folder.
        QTemporaryDir home;
        // The child gets its runtime and data folders inside the temporary home.
        const QProcessEnvironment environment = programEnvironment(home);
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        // This process is pointed at the same runtime folder and at a root folder under the
        // child's data folder, so both sides derive the same socket from instanceSocket.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.filePath("run")));
        platform::setRootFolder(home.filePath("data/Kolibra"));
        root->start();
        // Nothing else holds the socket yet, so this process becomes the first instance. onMessage
        // routes each handed-over message into commandLine::handedOver.
        framework::SingleInstance running(commandLine::instanceSocket(platform::rootFolder()));
        QCOMPARE(running.start(QString()), framework::SingleInstance::Role::First);
        running.onMessage(commandLine::handedOver);

        QProcess second;
        second.setProcessEnvironment(environment);
        // The child is given a name relative to its own working folder. The picture expected below
        // matches only if the child turns that name into an absolute path before handing it over.
        second.setWorkingDirectory(file("Ferie"));
        second.start(KOLIBRA_PROGRAM, {"C.JPG"});
        QVERIFY(second.waitForStarted());
        // The event loop runs while it waits, so the running program can answer.
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 30000);
        // After handing over, the child ends normally with 0 instead of opening a second viewer.
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(viewer::shownPicture(), file("Ferie/C.JPG"));
        QVERIFY(bilform->isVisible());
        // C.JPG is the third picture in the folder's case-blind order.
        QCOMPARE(mainState->theIndex, 2);
        QCOMPARE(bilform->antalBilleder, 3);
        // Puts back the variable this test set, or removes it if it was unset before.
        if (oldRuntime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", oldRuntime);
    }

    void twoStartsAtOnceMakeOneProgram() {
        // As an "Open with" on two pictures does: both start before either runs.
        QTemporaryDir home;
        const QProcessEnvironment environment = programEnvironment(home);
        // Both processes are started before either is waited for, so each starts while the other
        // is not yet running.
        QProcess starts[2];
        for (QProcess& start : starts) {
            start.setProcessEnvironment(environment);
            start.start(KOLIBRA_PROGRAM, {file("Ferie/a.png")});
        }
        for (QProcess& start : starts)
            QVERIFY(start.waitForStarted());
        // One hands over to the other and ends; the other goes on running.
        QTRY_VERIFY_WITH_TIMEOUT(starts[0].state() == QProcess::NotRunning || starts[1].state() == QProcess::NotRunning,
                                 60000);
        // Whichever process ended handed over; the other one is the running program.
        QProcess& ended = starts[0].state() == QProcess::NotRunning ? starts[0] : starts[1];
        QProcess& running = &ended == &starts[0] ? starts[1] : starts[0];
        QCOMPARE(ended.exitStatus(), QProcess::NormalExit);
        QCOMPARE(ended.exitCode(), 0);
        // The wait gives the remaining process time to end as well if it were going to; it must
        // still be running.
        QTest::qWait(500);
        QCOMPARE(running.state(), QProcess::Running);
        // Stopped here so that no process outlives the test.
        running.terminate();
        QVERIFY(running.waitForFinished(10000));
    }

    void aSocketLeftByACrashIsTakenOver() {
        QTemporaryDir run;
        const QString socket = run.filePath("kolibra-test.socket");
        // Bound and never listened on: what a program that crashed leaves behind.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        // The address is zeroed first, so the copied path ends in a null byte when it is shorter
        // than sun_path.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(socket);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
        // The socket file stays on disk after close.
        QVERIFY(QFile::exists(socket));

        framework::SingleInstance first(socket);
        // The first start takes over the stale path, instead of failing or treating it as another
        // running instance.
        QCOMPARE(first.start("x", 2000), framework::SingleInstance::Role::First);
        QString told;
        first.onMessage([&](const QString& message) { told = message; });
        QLocalSocket later;
        later.connectToServer(socket);
        QVERIFY(later.waitForConnected(2000));
        // Messages are percent-encoded and end with a newline: %2F decodes to "/", %20 to a space
        // and %0A to a newline, giving "/en sti\n".
        later.write("%2Fen%20sti%0A\n");
        QTRY_COMPARE(told, "/en sti\n");
        // Either an "ok" reply or the server closing the connection counts as an answer.
        QTRY_VERIFY(later.readAll() == "ok\n" || later.state() == QLocalSocket::UnconnectedState);
    }
};

KOLIBRA_TEST_MAIN(TestCommandLine)
#include "test_commandline.moc"
