/*
 * Tests the picture viewer (bilform) as the main window (mainform) drives it. It covers stepping
 * through a folder, the slideshow timer and the keys it blocks, playing every folder of a list as
 * one run, the background, zoom and full-screen controls, and the help buttons. Each test makes
 * folders of numbered PNG pictures in a fresh fixture root; picture k is 10 * k pixels wide, so
 * the shown width tells which picture is on screen. start() sets a 100 s interval so no real tick
 * interferes, and the tests tick by calling TimerTimer themselves. idle() must run after a change
 * and before any enabled state is read.
 */
#include "framework/action.h"
#include "framework/imageview.h"
#include "framework/listbox.h"
#include "framework/numbers.h"
#include "framework/timer.h"
#include "framework/widgets.h"
#include "help/billedUnit.h"
#include "shell/main.h"
#include "support/fixture.h"
#include "viewer/bilUnit.h"
#include "viewer/viewer.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTextBrowser>
#include <QToolButton>

using framework::modalTest::shown;

namespace {

// Runs the actions' update handlers, as an idle pass would. Enabled states read before this may be
// out of date.
void idle() { framework::Action::updateAll(); }

// A key as the window system delivers it: to the control with the focus.
void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
    // Falls back to the viewer itself when nothing in it has focus, so its shortcuts are still
    // reached.
    QWidget* target = bilform->focusWidget() ? bilform->focusWidget() : bilform;
    QTest::keyClick(target, k, modifiers);
}

// The 1-based position label, for example "2" for the second picture.
QString number() { return bilform->nummerLabel->text(); }

// Pictures are told apart by their width: picture k of a folder is 10 * k pixels wide.
int shownWidth() { return bilform->Image->bitmap().width(); }

}  // namespace

class TestSlideshow : public QObject {
    Q_OBJECT
    std::unique_ptr<fixture::Root> root;

    // Creates the folder under the root with 1.png to pictures.png, picture k being 10 * k by 10.
    // Zero pictures gives an empty folder, and the folder's path is returned.
    QString folderOf(const QString& name, int pictures) {
        const QString f = root->at(name);
        QDir().mkpath(f);
        for (int k = 1; k <= pictures; ++k)
            fixture::writePicture(f + QString("/%1.png").arg(k), {10 * k, 10});
        return f;
    }

    // An interval of 100000 ms is far longer than any test, so the timer is started but never
    // fires by itself.
    void start() {
        root->start();
        mainform->Timer->setInterval(100000);
        mainform->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainform));
    }

    // The viewer shown in front with a folder of pictures, as a double click on its entry does.
    void showing(int pictures) {
        start();
        viewer::showFolder(folderOf("mappe", pictures));
        QVERIFY(QTest::qWaitForWindowExposed(bilform));
        // Activated so that key() reaches the viewer's controls, then idle() so that its actions
        // are enabled before the first key.
        bilform->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(bilform));
        idle();
    }

    // A list file of the folders, loaded as the list in use.
    void useList(const QStringList& folders) {
        // Each folder takes three lines: a name, the path and a number. The path is stored in
        // listeFilnavn before loading, since playing reads that file again.
        QByteArray lines;
        for (const QString& f : folders)
            lines += "Navn\r\n" + f.toUtf8() + "\r\n3\r\n";
        mainform->listeFilnavn = root->lists() + "/Ferie.txt";
        fixture::writeFile(mainform->listeFilnavn, lines);
        mainform->loadListen(mainform->listeFilnavn);
        idle();
    }

    // A running slideshow means all three at once: the timer active, timerOn set and the viewer's
    // slideshow label visible.
    void slideshowRunning(bool running) {
        QCOMPARE(mainform->Timer->isActive(), running);
        QCOMPARE(mainform->timerOn, running);
        QCOMPARE(bilform->diaLabel->isVisible(), running);
    }

private Q_SLOTS:
    // With the Danish locale, numbers show a decimal comma, as in "1,03999996185303".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark)); }
    void init() { root = std::make_unique<fixture::Root>(); }
    void cleanup() { root.reset(); }

    // Stepping wraps: forward from the last picture gives the first, and back from the first gives
    // the last. With one picture, both steps stay on it.
    void stepping_data() {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("from");  // 1-based
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("to");
        QTest::newRow("forward from 5 gives 1") << 5 << 5 << "aRight" << 1;
        QTest::newRow("back from 1 gives 5") << 5 << 1 << "aLeft" << 5;
        QTest::newRow("forward") << 5 << 2 << "aRight" << 3;
        QTest::newRow("back") << 5 << 3 << "aLeft" << 2;
        QTest::newRow("one picture forward") << 1 << 1 << "aRight" << 1;
        QTest::newRow("one picture back") << 1 << 1 << "aLeft" << 1;
    }
    void stepping() {
        QFETCH(int, pictures);
        QFETCH(int, from);
        QFETCH(QString, step);
        QFETCH(int, to);
        showing(pictures);
        // theIndex is 0-based while from is 1-based.
        mainform->theIndex = from - 1;
        bilform->LoadBillede(mainform->theIndex);
        // A step loads the picture again, so what editing did to it is gone.
        bilform->rotationsVinkel = 90;
        bilform->imageForandret = true;
        bilform->findChild<framework::Action*>(step)->trigger();
        // The label and the progress bar are 1-based, and the width 10 * to shows the right file
        // was loaded.
        QCOMPARE(mainform->theIndex, to - 1);
        QCOMPARE(number(), QString::number(to));
        QCOMPARE(bilform->ProgressBar->value(), to);
        QCOMPARE(shownWidth(), 10 * to);
        QCOMPARE(bilform->rotationsVinkel, 0.0f);
        QVERIFY(!bilform->imageForandret);
    }

    // The viewer first shows picture 1 of two and is then given an empty folder. After that, steps
    // and a tick change nothing: the label stays "1", the image stays, and no box appears.
    void anEmptyListStepsToNothing() {
        showing(2);
        bilform->LoadFilliste(folderOf("tom", 0));
        const QImage before = bilform->Image->bitmap();
        bilform->aRight->trigger();
        bilform->aLeft->trigger();
        mainform->TimerTimer();
        QCOMPARE(number(), QStringLiteral("1"));
        QCOMPARE(bilform->Image->bitmap(), before);
        QVERIFY(shown().isEmpty());
    }

    // By hand, Right and Up step forward, Down and Left step back, and Ctrl+Alt+F steps forward.
    // Ctrl+D starts and stops the slideshow. While it runs, those keys, Ctrl+Alt+T and
    // SpeedButton6 do nothing, and only a tick moves on.
    void noSteppingByHandWhileTheSlideshowRuns() {
        showing(3);
        key(Qt::Key_Right);
        QCOMPARE(number(), QStringLiteral("2"));
        key(Qt::Key_Up);
        QCOMPARE(number(), QStringLiteral("3"));
        key(Qt::Key_Down);
        QCOMPARE(number(), QStringLiteral("2"));
        key(Qt::Key_Left);
        QCOMPARE(number(), QStringLiteral("1"));
        key(Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(number(), QStringLiteral("2"));

        key(Qt::Key_D, Qt::ControlModifier);
        slideshowRunning(true);
        QCOMPARE(number(), QStringLiteral("2"));  // the first advance is an interval away
        idle();
        QVERIFY(!bilform->aLeft->isEnabled());
        QVERIFY(!bilform->SpeedButton6->isEnabled());
        QVERIFY(bilform->aStop->isEnabled());
        for (auto [k, modifiers] : {std::pair{Qt::Key_Right, Qt::KeyboardModifiers()},
                                    {Qt::Key_Left, {}},
                                    {Qt::Key_Up, {}},
                                    {Qt::Key_Down, {}},
                                    {Qt::Key_F, Qt::ControlModifier | Qt::AltModifier},
                                    {Qt::Key_T, Qt::ControlModifier | Qt::AltModifier}})
            key(k, modifiers);
        bilform->SpeedButton6->click();
        QCOMPARE(number(), QStringLiteral("2"));
        mainform->Timer->timeout({});  // a tick steps as aRight would
        QCOMPARE(number(), QStringLiteral("3"));

        key(Qt::Key_D, Qt::ControlModifier);
        slideshowRunning(false);
        idle();
        // Stopped again, stepping by hand works, and Right from the third of three wraps to 1.
        key(Qt::Key_Right);
        QCOMPARE(number(), QStringLiteral("1"));
    }

    // Ticks still arrive after aStop, since TimerTimer is called directly. While a modal box is
    // open the tick does nothing, but once the box is gone it steps even with the viewer hidden.
    void theTicksGoOnBehindAHiddenViewerButWaitForAnOpenBox() {
        showing(3);
        bilform->aStop->trigger();
        QDialog box;
        box.setModal(true);
        box.show();
        mainform->TimerTimer();
        QCOMPARE(number(), QStringLiteral("1"));
        box.hide();
        bilform->hide();
        mainform->TimerTimer();
        QCOMPARE(number(), QStringLiteral("2"));
    }

    // Order is kept, a folder listed twice is played twice, and a listed path with no folder adds
    // nothing.
    void playAllMakesOneListOfEveryFolder_data() {
        QTest::addColumn<QStringList>("folders");  // name:pictures, or a name without a folder
        QTest::addColumn<QStringList>("files");
        QTest::newRow("two folders in order")
            << QStringList{"a:2", "b:3"} << QStringList{"a/1", "a/2", "b/1", "b/2", "b/3"};
        QTest::newRow("the same folder twice") << QStringList{"a:2", "a:2"} << QStringList{"a/1", "a/2", "a/1", "a/2"};
        QTest::newRow("a missing folder is passed over")
            << QStringList{"a:1", "borte", "b:1", "væk"} << QStringList{"a/1", "b/1"};
    }
    void playAllMakesOneListOfEveryFolder() {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, files);
        start();
        QStringList paths;
        for (const QString& f : folders) {
            const QStringList nameAndCount = f.split(':');
            // "name:count" makes a folder with that many pictures, while a bare name gives only a
            // path under the root, with no folder.
            paths << (nameAndCount.size() == 2 ? folderOf(nameAndCount[0], nameAndCount[1].toInt())
                                               : root->at(nameAndCount[0]));
        }
        useList(paths);
        QVERIFY(mainform->aPlayAll->isEnabled());
        mainform->aPlayAll->trigger();
        QStringList expected;
        for (const QString& file : files)
            expected << root->at(file + ".png");
        QCOMPARE(bilform->FilListe, expected);
        QCOMPARE(bilform->antalLabel->text(), QString::number(files.size()));
        QCOMPARE(bilform->ProgressBar->maximum(), files.size());
        QCOMPARE(number(), QStringLiteral("1"));
        QCOMPARE(bilform->theFilename, expected.first());
        QVERIFY(bilform->isVisible());
        slideshowRunning(true);
        // After playing, the viewer's Dir is the last folder of the list.
        QCOMPARE(bilform->Dir, paths.last());
        QVERIFY(shown().isEmpty());
        // The slideshow wraps from the last picture of the last folder to the first of the first.
        for (int i = 0; i < files.size(); ++i)
            mainform->TimerTimer();
        QCOMPARE(bilform->theFilename, expected.first());
    }

    // A list of a missing folder and an empty one gives an empty file list, no image, "0" on the
    // label, a hidden viewer and a stopped timer. Dir is "tom", as the missing "borte" was passed
    // over.
    void playingNothing() {
        start();
        const QString a = folderOf("a", 2);
        viewer::showFolder(a);
        bilform->close();
        useList({root->at("borte"), folderOf("tom", 0)});
        mainform->aPlayAll->trigger();
        QVERIFY(bilform->FilListe.isEmpty());
        QVERIFY(bilform->Image->bitmap().isNull());
        QCOMPARE(number(), QStringLiteral("0"));
        QVERIFY(!bilform->isVisible());
        QVERIFY(!mainform->Timer->isActive());
        QVERIFY(!mainform->timerOn);
        QCOMPARE(bilform->Dir, root->at("tom"));
        QVERIFY(shown().isEmpty());

        // A list file that is gone plays nothing and keeps the viewer's list.
        useList({a});
        mainform->aPlayAll->trigger();
        bilform->close();
        // Stopped so that the checks below show this play did not start the timer.
        mainform->Timer->stop();
        QFile::remove(mainform->listeFilnavn);
        bilform->LoadFilliste(root->at("tom"));
        mainform->aPlayAll->trigger();
        QVERIFY(bilform->FilListe.isEmpty());
        QVERIFY(!bilform->isVisible());
        QVERIFY(!mainform->Timer->isActive());
    }

    // With the list box emptied, the play actions and both buttons are disabled. Calling playAll
    // directly still reads the list file again, refilling the box with its one entry and playing
    // it.
    void playAllReadsTheListFileAgain() {
        start();
        useList({folderOf("a", 1)});
        mainform->ListBox->clear();
        idle();
        QVERIFY(!mainform->aPlayAll->isEnabled());
        QVERIFY(!mainform->SpeedButton1->isEnabled());
        QVERIFY(!mainform->SpeedButton7->isEnabled());
        mainform->playAll();
        QCOMPARE(mainform->ListBox->count(), 1);
        QCOMPARE(bilform->FilListe.size(), 1);
    }

    // Playing again goes back to picture 1 without restarting the timer from a full interval. The
    // remaining time after 200 ms can only have shrunk, where a restart would have raised it to
    // about 1000 ms.
    void playingAgainRestartsAtPictureOneInTheRunningRhythm() {
        start();
        // Short enough for a timer that is not coarse to the second, long enough not to tick here.
        mainform->Timer->setInterval(1000);
        useList({folderOf("a", 3)});
        QTest::keyClick(mainform, Qt::Key_A, Qt::ControlModifier);
        slideshowRunning(true);
        mainform->TimerTimer();
        QCOMPARE(number(), QStringLiteral("2"));
        QTest::qWait(200);
        const int left = mainform->Timer->remainingTime();
        mainform->aPlayAll->trigger();
        QCOMPARE(number(), QStringLiteral("1"));
        QVERIFY(mainform->Timer->remainingTime() <= left);
    }

    // Closing the viewer stops the timer but leaves timerOn set. Showing a folder with aVisMappe
    // then starts the slideshow again.
    void closingStopsTheSlideshowAndTheNextFolderResumesIt() {
        start();
        useList({folderOf("a", 2)});
        mainform->aPlayAll->trigger();
        bilform->close();
        QVERIFY(!mainform->Timer->isActive());
        QVERIFY(mainform->timerOn);
        mainform->ListBox->setCurrentRow(0);
        idle();
        mainform->aVisMappe->trigger();
        QVERIFY(bilform->isVisible());
        slideshowRunning(true);
    }

    // With a 0 interval, playing sets timerOn but never starts the timer. The 20 ms wait shows
    // that no zero-delay ticks arrive.
    void anIntervalOfNothingNeverTicks() {
        showing(3);
        mainform->Timer->setInterval(0);
        bilform->aStop->trigger();
        slideshowRunning(false);
        useList({root->at("mappe")});
        mainform->aPlayAll->trigger();
        QVERIFY(mainform->timerOn);
        QVERIFY(!mainform->Timer->isActive());
        QTest::qWait(20);
        QCOMPARE(number(), QStringLiteral("1"));
    }

    // Item 20 gives black and sets colIndex to 20, and the menu's icon becomes image 27. The
    // switch shows image 6 while the background is painted. When it is off, the switch follows the
    // colour: 27 with black, 9 with blue.
    void backgroundColourAndSwitch() {
        showing(1);
        QVERIFY(bilform->Image->showBackground());
        bilform->bgMenuItems[20]->trigger();  // "Sort"
        QCOMPARE(bilform->Image->backgroundFill(), QColor(Qt::black));
        QCOMPARE(mainform->colIndex, 20);
        QCOMPARE(bilform->bgMenuItem->icon().pixmap(16).toImage(), bilform->ActionImageList.pixmap(27).toImage());
        QCOMPARE(bilform->aBaggrund->imageIndex(), 6);
        key(Qt::Key_B, Qt::ControlModifier);
        QVERIFY(!mainform->showBaggrund);
        QVERIFY(!bilform->Image->showBackground());
        QCOMPARE(bilform->aBaggrund->imageIndex(), 27);
        // The colour is taken while the background is not painted, and shows once it is.
        bilform->bgMenuItems[2]->trigger();  // "blå"
        QCOMPARE(bilform->Image->backgroundFill(), QColor(Qt::blue));
        QCOMPARE(bilform->aBaggrund->imageIndex(), 9);
        key(Qt::Key_B, Qt::ControlModifier);
        QVERIFY(mainform->showBaggrund);
        QCOMPARE(bilform->aBaggrund->imageIndex(), 6);
        // The tool bar comes and goes, and the switch's image is worked out again.
        QVERIFY(bilform->redPanel->isHidden());
        key(Qt::Key_R, Qt::ControlModifier);
        QVERIFY(!bilform->redPanel->isHidden());
        key(Qt::Key_R, Qt::ControlModifier);
        QVERIFY(bilform->redPanel->isHidden());
    }

    // One notch of 120 zooms to 1.04, which as a float shows as 1,03999996185303. Scrolling far
    // either way stops at 0.01 and 10. A click on the scale panel, or on its label, goes back to
    // 1.
    void wheelAndRealSize() {
        showing(1);
        // Starts from a scale of 1, so the first notch has a known result.
        bilform->scalePanelClick();
        QCOMPARE(bilform->scaleLabel->text(), QStringLiteral("1"));
        auto wheel = [](int notches) {
            QWidget* port = bilform->Image->viewport();
            QWheelEvent event(QPointF(5, 5), port->mapToGlobal(QPointF(5, 5)), {}, {0, 120 * notches}, Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(port, &event);
        };
        wheel(1);
        QCOMPARE(bilform->scaleLabel->text(), QStringLiteral("1,03999996185303"));
        wheel(-1000);
        QCOMPARE(bilform->Image->bitmapScale(), 0.01f);
        QCOMPARE(bilform->scaleLabel->text(), framework::floatToStr(0.01f));
        wheel(1000);
        QCOMPARE(bilform->scaleLabel->text(), QStringLiteral("10"));
        QTest::mouseClick(bilform->scalePanel, Qt::LeftButton);
        QCOMPARE(bilform->Image->bitmapScale(), 1.0f);
        QCOMPARE(bilform->scaleLabel->text(), QStringLiteral("1"));
        QTest::mouseClick(bilform->scaleLabel, Qt::LeftButton);  // on the label in the panel too
        QCOMPARE(bilform->scaleLabel->text(), QStringLiteral("1"));
    }

    // A double click enters full screen and hides the button panel, and leaving full screen does
    // not bring the panel back. Ctrl+P shows it, and Ctrl+F enters full screen and hides it again.
    void fullScreenAndThePanels() {
        showing(1);
        QTest::mouseDClick(bilform->Image->viewport(), Qt::LeftButton);
        QVERIFY(bilform->isFullScreen());
        QVERIFY(bilform->buttonPanel->isHidden());
        QTest::mouseDClick(bilform->Image->viewport(), Qt::LeftButton);
        QVERIFY(!bilform->isFullScreen());
        QVERIFY(bilform->buttonPanel->isHidden());
        key(Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!bilform->buttonPanel->isHidden());
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(bilform->isFullScreen());
        QVERIFY(bilform->buttonPanel->isHidden());
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!bilform->isFullScreen());
    }

    // Ctrl+H hides and shows the main window. Esc closes the viewer, and the main window is shown
    // again even though it was hidden.
    void theMainWindowComesAndGoesAndEscCloses() {
        showing(1);
        key(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(!mainform->isVisible());
        key(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(mainform->isVisible());
        key(Qt::Key_H, Qt::ControlModifier);
        key(Qt::Key_Escape);
        QVERIFY(!bilform->isVisible());
        QVERIFY(mainform->isVisible());
    }

    void theHelpButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("topic");
        QTest::newRow("Panel info") << "SpeedButton17"
                                    << "Panelet";
        QTest::newRow("tool bar") << "infoButton"
                                  << "Redskaber";
    }
    // The tool bar is shown first so that both buttons are on screen. Each button opens the help
    // window at its topic's page.
    void theHelpButtons() {
        QFETCH(QString, button);
        QFETCH(QString, topic);
        showing(1);
        bilform->redPanel->show();
        bilform->findChild<QToolButton*>(button)->click();
        QVERIFY(billedform->isVisible());
        QCOMPARE(billedform->Browser->source().fileName(), topic + ".html");
    }
};

KOLIBRA_TEST_MAIN(TestSlideshow)

#include "test_slideshow.moc"
