/*
 * Tests how the program reads, applies and writes its settings file. The pure functions come
 * first: fromLines and toLines, with the count of lines each read takes; the conversion of typed
 * seconds to milliseconds; the clamp to the timer's range; and how a window frame is kept on a set
 * of screens. The start-up tests then check what the started main window does with a settings file
 * that is missing, partial, wrong or oversized. The close-time tests check the bytes written back,
 * including a write that fails. Each test function gets a fresh fixture root from init, and files
 * are put in place before root->start reads them. Message boxes are read through shown().
 */
#include "framework/timer.h"
#include "framework/widgets.h"
#include "platform/platform.h"
#include "shell/main.h"
#include "shell/settings.h"
#include "support/fixture.h"
#include "viewer/bilUnit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringEncoder>
#include <QTimer>
#include <QToolButton>
#include <limits>
#include <optional>

using framework::modalTest::shown;

namespace {

// The two lines of the general error report. Every failed read, apply or save is expected to show
// these first, and a specific cause follows as extra lines, as in the oversized-file and
// failed-write tests.
const QStringList standardReport = {"Vi beklager!", "Der opstod en ukendt fejl."};

// A file of a user who changed everything; the main window fits the test screen.
const QStringList ownLines = {"/billeder/Sommerferie på Ærø",
                              "/lister/Familie.txt",
                              "1",
                              "7000",
                              "0",
                              "3",
                              "0",
                              "5",
                              "0",
                              "100",
                              "50",
                              "500",
                              "400",
                              "0",
                              "0",
                              "800",
                              "600"};

// The exact byte form the program writes: UTF-8, CR LF between lines and one more after the last.
// For example, {"a","b"} becomes "a\r\nb\r\n".
QByteArray crlf(const QStringList& lines) { return lines.join("\r\n").toUtf8() + "\r\n"; }

QStringList zeros(const QStringList& first) {
    QStringList lines = first;
    // Indexed up to lineCount - 1 below, so this relies on toLines always giving at least
    // lineCount lines.
    const QStringList empty = settings::toLines({});
    for (qsizetype i = lines.size(); i < settings::lineCount; ++i)
        lines << empty[i];
    return lines;
}

// Clearing first makes the typed keys replace the field rather than append to it. Typing, unlike
// setText, sends each character through the field's key handling, which the interval tests rely
// on.
void typeInterval(const QString& seconds) {
    mainform->intervalEdit->clear();
    QTest::keyClicks(mainform->intervalEdit, seconds);
}

}  // namespace

// root lives for one test function or data row only: init makes it and cleanup drops it. No
// program instance or file carries over between tests.
class TestSettings : public QObject {
    Q_OBJECT
    std::unique_ptr<fixture::Root> root;

    // The one settings file, in the fixture's options folder. A start reads it and a close writes
    // it.
    QString file() const { return root->options() + "/Egenskaber.txt"; }
    // The user's own lines, naming a list that exists so that the start keeps it.
    QStringList own() const {
        QStringList lines = ownLines;
        lines[1] = root->lists() + "/Familie.txt";
        return lines;
    }
    void startWith(const QByteArray& bytes) {
        fixture::writeFile(own()[1], "");
        fixture::writeFile(file(), bytes);
        root->start();
    }
    QStringList reportsAfterStart() {
        // Reports met at creation wait for the running program.
        QTest::qWait(0);
        QList<QStringList> lines;
        // The viewer tells of its own missing start folder; the settings name folders of no disk.
        for (const auto& box : shown())
            if (box.lines != QStringList({"Der opstod en fejl!", "Mappen blev ikke fundet."}))
                lines << box.lines;
        // Only the first remaining box is returned, so a test comparing with standardReport checks
        // that box alone. An empty list means no other box appeared.
        return lines.isEmpty() ? QStringList() : lines.first();
    }

private Q_SLOTS:
    void init() { root = std::make_unique<fixture::Root>(); }
    void cleanup() { root.reset(); }

    void fromLines_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("taken");
        QTest::addColumn<QStringList>("values");
        // line is 1-based, so with(4, ...) replaces ownLines[3].
        auto with = [](int line, const QString& text) {
            QStringList lines = ownLines;
            lines[line - 1] = text;
            return lines;
        };
        QTest::newRow("whole") << ownLines << 17 << ownLines;
        QTest::newRow("lines after 17 ignored") << ownLines + QStringList{"x", "y"} << 17 << ownLines;
        QTest::newRow("16 lines") << ownLines.mid(0, 16) << 16 << zeros(ownLines.mid(0, 16));
        QTest::newRow("abc on line 4") << with(4, "abc") << 3 << zeros(ownLines.mid(0, 3));
        QTest::newRow("empty number") << with(6, "") << 5 << zeros(ownLines.mid(0, 5));
        QTest::newRow("blank before number") << with(6, " 3") << 5 << zeros(ownLines.mid(0, 5));
        // A switch is on for any non-zero number and is written back as "1": 2 here, and -1 in the
        // next row.
        QTest::newRow("switch 2 is on") << with(3, "2") << 17 << ownLines;
        QTest::newRow("switch -1 is on") << with(14, "-1") << 17 << with(14, "1");
        QTest::newRow("negative position") << with(10, "-8") << 17 << with(10, "-8");
        // -1 on the interval line is not refused. It comes back as 2147483647, the largest int,
        // which is also what timerInterval gives for 4294967295.
        QTest::newRow("interval beyond the timer, its longest") << with(4, "-1") << 17 << with(4, "2147483647");
        QTest::newRow("interval 0") << with(4, "0") << 17 << with(4, "0");
        QTest::newRow("number too big") << with(16, "2147483648") << 15 << zeros(ownLines.mid(0, 15));
        // An empty text line still counts as taken, unlike an empty number line.
        QTest::newRow("empty texts") << with(1, "") << 17 << with(1, "");
        QTest::newRow("nothing") << QStringList() << 0 << zeros({});
    }
    void fromLines() {
        QFETCH(QStringList, lines);
        QFETCH(int, taken);
        QFETCH(QStringList, values);
        settings::Values read;
        // read starts default-made, so the second comparison also shows which values were left
        // untouched.
        QCOMPARE(settings::fromLines(lines, read), taken);
        QCOMPARE(settings::toLines(read), values);
    }

    void builtInLines() {
        QCOMPARE(settings::toLines(settings::builtIn("/rod")),
                 QStringList({"/rod/Program/Dinoer", "/rod/ulv/Dirmappe/Eksempel.txt", "0", "10000", "0", "20", "1",
                              "12", "1", "60", "12", "632", "652", "1", "1", "960", "520"}));
    }

    // The seconds times 1000 must fit in 32 unsigned bits. 4294967 * 1000 = 4294967000 fits under
    // 4294967295, while 4294968 * 1000 = 4294968000 does not. 2147483648 and empty text are
    // refused as well.
    void intervalMilliseconds_data() {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<qint64>("milliseconds");  // -1: a failure
        QTest::newRow("3") << "3" << qint64(3000);
        QTest::newRow("0") << "0" << qint64(0);
        QTest::newRow("leading zeros") << "007" << qint64(7000);
        QTest::newRow("last that fits 32 bits") << "4294967" << qint64(4294967000);
        QTest::newRow("first that does not") << "4294968" << qint64(-1);
        QTest::newRow("no 32-bit number") << "2147483648" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
    }
    void intervalMilliseconds() {
        QFETCH(QString, seconds);
        QFETCH(qint64, milliseconds);
        // A negative expected value marks a row that must throw std::runtime_error. Other rows
        // compare the result as quint32.
        if (milliseconds < 0)
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, settings::intervalMilliseconds(seconds));
        else
            QCOMPARE(settings::intervalMilliseconds(seconds), quint32(milliseconds));
    }

    // Unsigned milliseconds become the int the timer takes. Values up to 2147483647 pass
    // unchanged, and anything larger is clamped, so 4294967295 gives 2147483647.
    void timerIntervalIsBounded() {
        QCOMPARE(settings::timerInterval(5000), 5000);
        QCOMPARE(settings::timerInterval(2147483647u), 2147483647);
        QCOMPARE(settings::timerInterval(4294967295u), std::numeric_limits<int>::max());
    }

    // The frames are tested against a 1600 x 1000 primary screen at the origin and a 1280 x 800
    // screen to its right, which leaves a gap below the second one from y 800 to 1000. A frame
    // touching any screen is kept as it is. Any other frame moves to 60, 12 on the primary and is
    // shrunk to fit from there. In the last row the width becomes 1600 - 60 = 1540 and the height
    // 1000 - 12 = 988.
    void keptOnScreens_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("kept");
        const QRect left(0, 0, 1600, 1000);
        QTest::newRow("on the primary screen") << QRect(100, 50, 632, 652) << QRect(100, 50, 632, 652);
        QTest::newRow("on the second screen") << QRect(1700, 100, 632, 652) << QRect(1700, 100, 632, 652);
        // -600, -600 with 632 x 652 still covers 0..32 by 0..52 of the primary screen, so it
        // counts as on a screen.
        QTest::newRow("partly on a screen") << QRect(-600, -600, 632, 652) << QRect(-600, -600, 632, 652);
        QTest::newRow("beyond every screen") << QRect(5000, 5000, 632, 652) << QRect(60, 12, 632, 652);
        // x 1700..1800 is past the primary's right edge, and y 900..1000 is below the second
        // screen's 800. The frame touches neither screen, so it moves.
        QTest::newRow("in the gap below the second") << QRect(1700, 900, 100, 100) << QRect(60, 12, 100, 100);
        QTest::newRow("too big to fit") << QRect(-5000, 0, 3000, 1200) << QRect(60, 12, 1540, 988);
    }
    void keptOnScreens() {
        QFETCH(QRect, frame);
        QFETCH(QRect, kept);
        const QList<QRect> screens = {{0, 0, 1600, 1000}, {1600, 0, 1280, 800}};
        // The third argument is the screen a frame that is moved goes to.
        QCOMPARE(settings::keptOnScreens(frame, screens, screens[0]), kept);
    }

    // With no settings file, the built-in values apply: 10000 ms shows as "10" seconds and the
    // frame is at 60, 12. Starting alone writes no file.
    void withoutAFileTheBuiltInSettingsApply() {
        root->start();
        QCOMPARE(mainform->Timer->interval(), 10000);
        QCOMPARE(mainform->intervalEdit->text(), "10");
        QCOMPARE(framework::outerGeometry(mainform), QRect(60, 12, 632, 652));
        QVERIFY(!mainform->leftPanel->isHidden());
        QVERIFY(mainform->showHints && mainform->visHintsCheck->isChecked());
        QVERIFY(mainform->scaleBilleder && mainform->visningsCheck->isChecked());
        QVERIFY(mainform->showBaggrund);
        QCOMPARE(mainform->ikonIndex, 20);
        QCOMPARE(mainform->colIndex, 12);
        QCOMPARE(QSize(mainform->bilW, mainform->bilH), QSize(960, 520));
        QVERIFY(!mainform->timerOn);
        QVERIFY(!QFile::exists(file()));
        QCOMPARE(reportsAfterStart(), QStringList());
    }

    // Every row writes the same lines. Only the line end, the encoding and the byte order mark
    // vary. The reader must accept each of them, while the writer keeps to the single form checked
    // at the end.
    void aFileComesBackAsItWasRead_data() {
        QTest::addColumn<QString>("lineEnd");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<bool>("mark");
        QTest::newRow("CR LF") << "\r\n"
                               << "UTF-8" << false;
        QTest::newRow("CR") << "\r"
                            << "UTF-8" << false;
        QTest::newRow("LF") << "\n"
                            << "UTF-8" << false;
        QTest::newRow("UTF-8 mark") << "\r\n"
                                    << "UTF-8" << true;
        QTest::newRow("UTF-16 LE") << "\r\n"
                                   << "UTF-16LE" << true;
        QTest::newRow("UTF-16 BE") << "\r\n"
                                   << "UTF-16BE" << true;
        QTest::newRow("Windows-1252") << "\r\n"
                                      << "windows-1252" << false;
    }
    void aFileComesBackAsItWasRead() {
        QFETCH(QString, lineEnd);
        QFETCH(QString, encoding);
        QFETCH(bool, mark);
        // WriteBom makes the encoder put a byte order mark in front of the text.
        const auto flags = mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default;
        auto encode = QStringEncoder(encoding.toLatin1(), flags);
        // Stops the row before anything is written if no encoder can be made for this name.
        QVERIFY(encode.isValid());
        // own() joined by the row's line end, with one more after the last line.
        startWith(encode(own().join(lineEnd) + lineEnd));
        QCOMPARE(mainform->Dir, "/billeder/Sommerferie på Ærø");
        QCOMPARE(mainform->Timer->interval(), 7000);
        QCOMPARE(mainform->intervalEdit->text(), "7");
        QCOMPARE(framework::outerGeometry(mainform), QRect(100, 50, 500, 400));
        QVERIFY(mainform->leftPanel->isHidden());
        QVERIFY(!mainform->showHints && !mainform->visHintsCheck->isChecked());
        QVERIFY(!mainform->scaleBilleder && !mainform->visningsCheck->isChecked());
        QCOMPARE(reportsAfterStart(), QStringList());
        // Framed when shown, the window keeps its outer place and size.
        mainform->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainform));
        QVERIFY(mainform->frameGeometry() != mainform->geometry());
        // Closing is what writes the settings file.
        mainform->close();
        // Written the one way the program writes: UTF-8 here, CR LF, no mark.
        QCOMPARE(fixture::readFile(file()), crlf(own()));
    }

    void sixteenLinesApplyAllButTheLast() {
        startWith(crlf(own().mid(0, 16)));
        QCOMPARE(reportsAfterStart(), standardReport);
        QCOMPARE(mainform->bilW, 800);
        QCOMPARE(mainform->bilH, 0);
        QCOMPARE(framework::outerGeometry(mainform), QRect(100, 50, 500, 400));
    }

    void aWordOnLineFourLeavesTheRestAsCreated() {
        QStringList lines = own();
        lines[3] = "abc";
        startWith(crlf(lines));
        QCOMPARE(reportsAfterStart(), standardReport);
        QCOMPARE(mainform->Dir, lines[0]);
        QCOMPARE(mainform->listeFilnavn, lines[1]);
        QVERIFY(mainform->MapperCreated);
        QCOMPARE(mainform->Timer->interval(), 5000);
        QCOMPARE(mainform->intervalEdit->text(), "5");
        QCOMPARE(mainform->ikonIndex, 0);
        QVERIFY(!mainform->showHints);
        QCOMPARE(mainform->pos(), QPoint(0, 0));
        QCOMPARE(mainform->size(), QSize(632, 571));
        QVERIFY(!mainform->leftPanel->isHidden());
        QCOMPARE(mainform->bilW, 0);
    }

    // 1 << 30 = 1073741824 bytes, which the report gives as 1024 MB against the 32 MB limit.
    void aFileTooLargeIsRefusedUnread() {
        fixture::writeFile(file(), "");
        QVERIFY(QFile::resize(file(), qint64(1) << 30));  // sparse: no room taken
        root->start();
        QCOMPARE(
            reportsAfterStart(),
            standardReport + QStringList("Filen Egenskaber.txt er for stor til at blive læst (1024 MB; højst 32 MB)."));
        // Nothing was taken: the window stays as created.
        QCOMPARE(mainform->Timer->interval(), 5000);
        QCOMPARE(mainform->size(), QSize(632, 571));
    }

    void theIntervalRoundTrip_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("written");
        QTest::newRow("0 is kept") << "0" << 0 << "0"
                                   << "0";
        QTest::newRow("whole seconds") << "2500" << 2500 << "2"
                                       << "2500";
        QTest::newRow("beyond the timer, its longest") << "-1" << 2147483647 << "2147483"
                                                       << "2147483647";
    }
    void theIntervalRoundTrip() {
        QFETCH(QString, line);
        QFETCH(int, interval);
        QFETCH(QString, field);
        QFETCH(QString, written);
        QStringList lines = own();
        lines[3] = line;
        startWith(crlf(lines));
        QCOMPARE(mainform->Timer->interval(), interval);
        QCOMPARE(mainform->intervalEdit->text(), field);
        mainform->close();
        const QStringList after = platform::readLines(file());
        QCOMPARE(after[3], written);
        settings::Values again;
        // The written file must be taken whole again, so the -1 read in is never written back as
        // -1.
        QCOMPARE(settings::fromLines(after, again), settings::lineCount);
    }

    // x 5000 and y -3000 put the frame off the test screen, and a height of 900 also cannot fit
    // below 12.
    void aPlaceOutsideEveryScreenComesBack() {
        QStringList lines = own();
        lines[9] = "5000";
        lines[10] = "-3000";
        lines[12] = "900";
        startWith(crlf(lines));
        // The 800 x 800 test screen has room for 788 pixels below the built-in place.
        QCOMPARE(framework::outerGeometry(mainform), QRect(60, 12, 500, 788));
    }

    // Typing arms nytInterval, and Return applies 3 s as 3000 ms. The running timer keeps running
    // and the flag is cleared.
    void enterAppliesTheInterval() {
        root->start();
        mainform->Timer->start();
        typeInterval("3");
        QVERIFY(mainform->nytInterval);
        QTest::keyClick(mainform->intervalEdit, Qt::Key_Return);
        QCOMPARE(mainform->Timer->interval(), 3000);
        QVERIFY(mainform->Timer->isActive());
        QVERIFY(!mainform->nytInterval);
        // Only a typed digit arms Enter again.
        mainform->intervalEdit->setText("8");
        QTest::keyClick(mainform->intervalEdit, Qt::Key_Enter);
        QCOMPARE(mainform->Timer->interval(), 3000);
        // Neither Backspace nor a letter arms the flag again.
        QTest::keyClick(mainform->intervalEdit, Qt::Key_Backspace);
        QTest::keyClick(mainform->intervalEdit, Qt::Key_A);
        QVERIFY(!mainform->nytInterval);
    }

    // An Enter with 0 stops the timer and hides the slideshow label, but it keeps the old interval
    // of 10000 and leaves timerOn set. Closing then writes 10000, unlike a 0 read from the file,
    // which is kept.
    void zeroSecondsStopTheSlideshow() {
        root->start();
        mainform->timerOn = true;
        mainform->Timer->start();
        bilform->diaLabel->show();
        typeInterval("0");
        QTest::keyClick(mainform->intervalEdit, Qt::Key_Enter);
        QVERIFY(!mainform->Timer->isActive());
        QVERIFY(bilform->diaLabel->isHidden());
        QCOMPARE(mainform->Timer->interval(), 10000);
        QVERIFY(mainform->timerOn);
        QVERIFY(!mainform->nytInterval);
        mainform->close();
        QCOMPARE(platform::readLines(file())[3], "10000");
    }

    void theButtonIsEnabledByATypedDigit() {
        root->start();
        // updateAll runs the actions' update handlers, so the enabled states must be refreshed
        // before each check.
        framework::Action::updateAll();
        QVERIFY(!mainform->aInterval->isEnabled());
        QVERIFY(!mainform->SpeedButton6->isEnabled());
        typeInterval("12");
        framework::Action::updateAll();
        QVERIFY(mainform->SpeedButton6->isEnabled());
        // The click applies 12 s as 12000 ms and clears the flag, so the action is disabled again.
        QTest::mouseClick(mainform->SpeedButton6, Qt::LeftButton);
        QCOMPARE(mainform->Timer->interval(), 12000);
        framework::Action::updateAll();
        QVERIFY(!mainform->aInterval->isEnabled());
    }

    // The field is left empty by Backspace. Return then shows only the standard report, and the
    // flag stays armed.
    void aFieldWithoutANumberIsReported() {
        root->start();
        typeInterval("4");
        QTest::keyClick(mainform->intervalEdit, Qt::Key_Backspace);
        QTest::keyClick(mainform->intervalEdit, Qt::Key_Return);
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].lines, standardReport);
        QVERIFY(mainform->nytInterval);
        // The button has no guard: the default report with the failure's own text.
        mainform->aInterval->trigger();
        QCOMPARE(shown().size(), 2);
        QCOMPARE(shown()[1].lines, QStringList("'' is not a valid integer value"));
        QVERIFY(mainform->nytInterval);
        // Seconds beyond 32 bits of milliseconds change nothing either.
        typeInterval("4294968");
        QTest::keyClick(mainform->intervalEdit, Qt::Key_Return);
        QCOMPARE(shown().size(), 3);
        QCOMPARE(shown()[2].lines, standardReport);
        QCOMPARE(mainform->Timer->interval(), 10000);
    }

    void theViewerSizeAtClose_data() {
        QTest::addColumn<bool>("show");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<QSize>("size");  // empty: the viewer's outer size
        QTest::newRow("never shown keeps the size read") << false << false << QSize(800, 600);
        QTest::newRow("shown gives its outer size") << true << false << QSize();
        QTest::newRow("full screen gives the built-in size") << true << true << QSize(960, 520);
        QTest::newRow("full screen, never shown") << false << true << QSize(960, 520);
    }
    void theViewerSizeAtClose() {
        QFETCH(bool, show);
        QFETCH(bool, fullScreen);
        QFETCH(QSize, size);
        startWith(crlf(own()));
        bilform->resize(700, 450);
        if (show) {
            bilform->show();
            // Hidden again so that the viewer is not visible at close, as in the rows that never
            // show it.
            bilform->hide();
            // The test platform frames its windows too.
            QVERIFY(framework::outerGeometry(bilform).width() > 700);
        }
        if (fullScreen)
            mainform->aFullscreen->trigger();
        // The expected outer size is measured here, before closing.
        if (size.isEmpty())
            size = framework::outerGeometry(bilform).size();
        mainform->close();
        const QStringList lines = platform::readLines(file());
        QCOMPARE(QSize(lines[15].toInt(), lines[16].toInt()), size);
    }

    // Each row names a way to break the write at close and the reason text expected in the report.
    void aFailedWriteAtCloseKeepsTheFile_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << "full"
                                   << "der er ikke plads nok på disken";
        QTest::newRow("read-only disk") << "read-only"
                                        << "disken er skrivebeskyttet";
        QTest::newRow("folder gone") << "gone"
                                     << "filen eller mappen findes ikke";
        QTest::newRow("a folder in the way") << "folder"
                                             << "der er en mappe med det navn";
    }
    void aFailedWriteAtCloseKeepsTheFile() {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        // A small disk is only needed to fill it or make it read-only. When it cannot be mounted,
        // the row is skipped.
        std::optional<fixture::SmallDisk> disk;
        if (how == "full" || how == "read-only") {
            disk.emplace(root->path());
            if (!disk->mounted())
                QSKIP(qPrintable(disk->why()));
        }
        startWith(crlf(own()));
        const QByteArray before = fixture::readFile(file());
        // The change makes the file written at close differ from before, so finding the old bytes
        // afterwards shows the write did not land.
        mainform->visningsCheck->click();
        if (how == "full")
            disk->fill();
        else if (how == "read-only")
            disk->makeReadOnly();
        else if (how == "gone")
            QVERIFY(QDir(root->options()).removeRecursively());
        else
            QVERIFY(QFile::remove(file()) && QDir().mkpath(file()));
        mainform->close();
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].lines,
                 standardReport + QStringList("Filen Egenskaber.txt kan ikke gemmes: " + reason + "."));
        // What was there stays, and nothing else is left beside it.
        QDir folder(root->options());
        if (how == "full" || how == "read-only") {
            QCOMPARE(fixture::readFile(file()), before);
            // Hidden files are included, so a dot-named file left from the write would also show.
            QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList("Egenskaber.txt"));
        } else if (how == "gone") {
            QVERIFY(!folder.exists());
        } else {
            QVERIFY(QFileInfo(file()).isDir());
            QVERIFY(folder.entryList(QDir::Files | QDir::Hidden).isEmpty());
        }
    }

    void theSwitches() {
        root->start();
        mainform->infoLabel->setText("   Gem: Ctrl+G");
        mainform->visHintsCheck->click();
        QVERIFY(!mainform->showHints);
        QCOMPARE(mainform->infoLabel->text(), "");
        mainform->visHintsCheck->click();
        QVERIFY(mainform->showHints);
        QCOMPARE(mainform->infoLabel->text(), "");
        mainform->visningsCheck->click();
        QVERIFY(!mainform->scaleBilleder);
        mainform->close();
        const QStringList lines = platform::readLines(file());
        QCOMPARE(lines[6] + lines[8], "01");
    }
};

KOLIBRA_TEST_MAIN(TestSettings)
#include "test_settings.moc"
