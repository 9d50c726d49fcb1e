/*
 * Qt Test cases that run the program's start-up through fixture::Root and then inspect the global
 * windows it creates. init builds a fresh fixture root before each test and cleanup destroys it
 * afterwards. The cases cover several areas: how folders are laid out under the user's root, and
 * whether the user's or a system Program folder is chosen. They also cover seeding the sample list
 * once, fallbacks when the user name or a start-up step fails, the order of window creation, and
 * the first show of the main window. Framework::ImageList's lazily drawn artwork is tested too.
 * Dialogs are not shown but recorded, and the checks read them back through
 * framework::modalTest::shown.
 */
#include "editing/roterUnit.h"
#include "editing/sizeUnit.h"
#include "framework/listbox.h"
#include "framework/timer.h"
#include "framework/widgets.h"
#include "help/billedUnit.h"
#include "platform/platform.h"
#include "services/artwork.h"
#include "services/infUnit.h"
#include "services/spmUnit.h"
#include "shell/main.h"
#include "shell/start.h"
#include "support/fixture.h"
#include "viewer/bilUnit.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <functional>

using framework::modalTest::shown;

namespace {
// A list file with CRLF line endings, used as the installed sample; the user's copy is compared
// byte for byte against it, so rewriting line endings while seeding would fail those checks.
const QByteArray sample = "Dinoer\r\n/kolibra/Program/Dinoer\r\n20\r\n";
}

class TestStart : public QObject {
    Q_OBJECT
    std::unique_ptr<fixture::Root> root;

private Q_SLOTS:
    // Tests that change platform settings (logon lookup, root folder, data folders) do so before
    // calling root->start().
    void init() { root = std::make_unique<fixture::Root>(); }
    void cleanup() { root.reset(); }

    void firstStartLaysOutTheFoldersAndSeedsTheSample() {
        fixture::writeFile(root->at("Program/Eksempel.txt"), sample);
        root->start();
        QCOMPARE(mainform->windowTitle(), "Kolibra: " + fixture::userName);
        QVERIFY(platform::folderExists(root->lists()));
        QVERIFY(platform::folderExists(root->options()));
        QCOMPARE(mainform->DirMappe, root->lists());
        QCOMPARE(mainform->optFilnavn, root->options() + "/Egenskaber.txt");
        // The options file path is set, but nothing is written to it at first start.
        QVERIFY(!platform::fileExists(mainform->optFilnavn));
        QCOMPARE(fixture::readFile(root->lists() + "/Eksempel.txt"), sample);
        QVERIFY(mainform->MapperCreated);
        QVERIFY(mainform->opstart);
        QVERIFY(!mainform->Timer->isActive());
        QVERIFY(shown().isEmpty());
        // The next start of the same user remembers the seeding: a deleted sample stays deleted.
        mainform->close();
        // The old windows are destroyed first so that the second root->start() builds a new set of
        // global windows.
        destroyWindows();
        QVERIFY(QFile::remove(root->lists() + "/Eksempel.txt"));
        root->start();
        QVERIFY(mainform->MapperCreated);
        QVERIFY(!QFile::exists(root->lists() + "/Eksempel.txt"));
    }

    void withoutTheInstalledSampleNothingIsCopied() {
        root->start();
        // With nothing to copy, MapperCreated stays false, yet the Program folder is still created
        // in the user's root.
        QVERIFY(!mainform->MapperCreated);
        QVERIFY(!QFile::exists(root->lists() + "/Eksempel.txt"));
        QVERIFY(platform::folderExists(root->at("Program")));
        QVERIFY(shown().isEmpty());
    }

    void aProgramFolderInstalledWithTheSystemServesAUserWithoutOne() {
        // Installed under a system data folder (XDG_DATA_DIRS); the user has no Program folder.
        QTemporaryDir system;
        const QString installed = system.path() + "/share/kolibra/Program";
        fixture::writeFile(installed + "/Eksempel.txt", sample);
        fixture::writeFile(installed + "/Information/Velkommen.html", "<p>Velkommen</p>");
        const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS"), oldHome = qgetenv("XDG_DATA_HOME");
        // Two entries separated by a colon: a folder that does not exist comes first, then
        // "/share", so the lookup must pass over an entry without the program folder to find the
        // second one.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(system.path() + "/none:" + system.path() + "/share"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(system.path() + "/home"));
        platform::setDataFolders(std::nullopt);
        root->start();
        // The variables are restored right after start, and unset when they were absent (qgetenv
        // gives a null array). This happens before any QCOMPARE can fail and return early, so a
        // failing check cannot leak them into later tests.
        for (const auto& [name, old] : {std::pair{"XDG_DATA_DIRS", oldDirs}, std::pair{"XDG_DATA_HOME", oldHome}})
            old.isNull() ? qunsetenv(name) : qputenv(name, old);
        QCOMPARE(mainform->ProgramMappe, installed);
        // Only read: nothing is laid out in the user's root for it, and the sample is the user's copy.
        QVERIFY(!platform::folderExists(root->at("Program")));
        QCOMPARE(fixture::readFile(root->lists() + "/Eksempel.txt"), sample);
        QVERIFY(mainform->MapperCreated);
        // The catalogue holds exactly one list: the sample seeded from the installed folder.
        QCOMPARE(mainform->listerBox->count(), 1);
    }

    void theUsersOwnProgramFolderComesFirst() {
        QTemporaryDir system;
        // The system folder holds a different sample; only if the user's own Program folder wins
        // does the seeded copy equal sample.
        fixture::writeFile(system.path() + "/kolibra/Program/Eksempel.txt", "Andet\r\n/andet\r\n1\r\n");
        fixture::writeFile(root->at("Program/Eksempel.txt"), sample);
        platform::setDataFolders(QStringList{system.path()});
        root->start();
        QCOMPARE(mainform->ProgramMappe, root->at("Program"));
        QCOMPARE(fixture::readFile(root->lists() + "/Eksempel.txt"), sample);
    }

    void anExistingOwnSampleStaysUnchanged() {
        fixture::writeFile(root->at("Program/Eksempel.txt"), sample);
        // An existing user copy is kept even though seeding runs and sets MapperCreated.
        fixture::writeFile(root->lists() + "/Eksempel.txt", "Min egen\r\n/mine\r\n1\r\n");
        root->start();
        QVERIFY(mainform->MapperCreated);
        QCOMPARE(fixture::readFile(root->lists() + "/Eksempel.txt"), QByteArray("Min egen\r\n/mine\r\n1\r\n"));
    }

    void theUserNameFallsBack() {
        // The lookup yields an empty optional, so "Brugernavn" replaces the user name in both the
        // title and the folder names under the root.
        platform::setLogonLookup([] { return std::optional<QString>(); });
        root->start();
        QCOMPARE(mainform->windowTitle(), QStringLiteral("Kolibra: Brugernavn"));
        QVERIFY(platform::folderExists(root->at("Brugernavn/Dirmappe")));
        QVERIFY(platform::folderExists(root->at("Brugernavn/Opmappe")));
    }

    void windowsAreCreatedInOrderWithTheirReferences() {
        QStringList order;
        // The callback runs once per window as it is created, and the window must match the global
        // at the next position. For example, on the third call order holds three names, so the
        // window must be bilform at index 2, and spmForm through roterform must still be null.
        createWindows([&](QWidget* window) {
            order << window->objectName();
            // A window's own reference is set when its step has run; those after it are still empty.
            const QList<QWidget*> globals = {mainform, billedform, bilform, spmForm, infForm, sizeform, roterform};
            QCOMPARE(globals.indexOf(window), order.size() - 1);
            for (qsizetype later = order.size(); later < globals.size(); ++later)
                QCOMPARE(globals[later], nullptr);
        });
        QCOMPARE(order,
                 QStringList({"mainform", "billedform", "bilform", "spmForm", "infForm", "sizeform", "roterform"}));
        const QStringList captions = {billedform->windowTitle(), bilform->windowTitle(),  spmForm->windowTitle(),
                                      infForm->windowTitle(),    sizeform->windowTitle(), roterform->windowTitle()};
        // Two windows share the caption "Information".
        QCOMPARE(captions, QStringList({"Information", "Billedfremviser", "Spørgsmål", "Information",
                                        "Tilpas størrelse", "Roter billede"}));
        // The two help and viewer windows stay hidden after creation.
        for (QWidget* hidden : {static_cast<QWidget*>(billedform), static_cast<QWidget*>(bilform)})
            QVERIFY(!hidden->isVisible());
        destroyWindows();
        // destroyWindows also resets the global mainform pointer to null.
        QCOMPARE(mainform, nullptr);
    }

    void firstShowHidesTheFolderTabsOnce() {
        root->start();
        // Side2 is selected before the first show, to prove that the first show switches back to
        // Side1.
        mainform->Leftbog->setCurrentWidget(mainform->Side2);
        mainform->show();
        QVERIFY(!mainform->opstart);
        QVERIFY(!framework::tabShown(mainform->Leftbog, mainform->Side3));
        QVERIFY(!framework::tabShown(mainform->Leftbog, mainform->Side4));
        QCOMPARE(mainform->Leftbog->currentWidget(), mainform->Side1);
        // Later shows do nothing here.
        framework::setTabShown(mainform->Leftbog, mainform->Side3, true);
        // aHovedboks toggles the main window's visibility. On the second show opstart is already
        // false, so Side3, shown by hand just before, stays shown.
        mainform->aHovedboks->trigger();
        QVERIFY(!mainform->isVisible());
        mainform->aHovedboks->trigger();
        QVERIFY(mainform->isVisible());
        QVERIFY(framework::tabShown(mainform->Leftbog, mainform->Side3));
    }

    void aFailedCreationStepSkipsTheFirstShow() {
        // A folder where the user's sample belongs: the copy fails.
        fixture::writeFile(root->at("Program/Eksempel.txt"), sample);
        // A folder created at the path where the copy should land makes the copy fail.
        QDir().mkpath(root->lists() + "/Eksempel.txt");
        QDir().mkpath(root->at("Program/Dinoer"));
        fixture::writeFile(root->lists() + "/Familie.txt", "");
        root->start();
        // qWait(0) lets queued events run, so that the error report has been shown before it is
        // counted.
        QTest::qWait(0);
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].lines, QStringList({"Vi beklager!", "Der opstod en ukendt fejl."}));
        // Tried again next start; the catalogue and the steps after the copy are skipped.
        QVERIFY(!mainform->MapperCreated);
        QCOMPARE(mainform->listerBox->count(), 0);
        QVERIFY(mainform->intervalEdit->text().isEmpty());
        // opstart is already false although the window was never shown, so the show below hides
        // neither folder tab.
        QVERIFY(!mainform->opstart);
        mainform->show();
        QVERIFY(framework::tabShown(mainform->Leftbog, mainform->Side3));
        QVERIFY(framework::tabShown(mainform->Leftbog, mainform->Side4));
    }

    void aFolderThatCannotBeLaidOutLeavesTheLaterPathsEmpty() {
        // A file where the root folder belongs: no folder can be laid out.
        fixture::writeFile(root->at("fil"), "x");
        // The root folder is a regular file, so no folder can be created beneath it.
        platform::setRootFolder(root->at("fil"));
        root->start();
        QCOMPARE(mainform->windowTitle(), "Kolibra: " + fixture::userName);
        QCOMPARE(mainform->HovedMappe, root->at("fil"));
        QVERIFY(mainform->ProgramMappe.isEmpty());
        QVERIFY(mainform->DirMappe.isEmpty());
        // The report waits for the information box and the running program.
        QVERIFY(shown().isEmpty());
        // QTRY_COMPARE keeps running the event loop until the report appears or its timeout
        // expires.
        QTRY_COMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].lines, QStringList({"Vi beklager!", "Der opstod en ukendt fejl."}));
        // With start-up aborted, opstart stays true.
        QVERIFY(mainform->opstart);
    }

    void billedBogFollowsTheLists() {
        root->start();
        // With no lists, the second page is current and the first page's tab is hidden.
        QCOMPARE(mainform->mappeBog->currentWidget(), mainform->mappeBog2);
        QVERIFY(!framework::tabShown(mainform->mappeBog, mainform->mappeBog1));
        mainform->derEksistererLister = true;
        // Once lists exist, SetBilledBog switches the book to the first page and hides the second
        // page's tab.
        mainform->SetBilledBog();
        QCOMPARE(mainform->mappeBog->currentIndex(), 0);
        QVERIFY(!framework::tabShown(mainform->mappeBog, mainform->mappeBog2));
    }

    void fullscreenSwitchesTheViewer() {
        root->start();
        // Fullscreen applies to the viewer window, not to the main window.
        mainform->aFullscreen->trigger();
        QVERIFY(bilform->windowState() & Qt::WindowFullScreen);
        QVERIFY(!(mainform->windowState() & Qt::WindowFullScreen));
        mainform->aFullscreen->trigger();
        QVERIFY(!(bilform->windowState() & Qt::WindowFullScreen));
    }

    void helpButtonsShowTheHelpWindow() {
        root->start();
        mainform->show();
        mainform->aInformation->trigger();
        QVERIFY(billedform->isVisible());
    }

    // Artwork costs nothing at start: an image is drawn when it is first asked for or painted, once;
    // laying out a button with it draws nothing.
    void anImageIsDrawnWhenFirstNeeded() {
        QList<int> drawn;
        // Three 16×16 images, each with its own hue so that a wrong index would show in the
        // comparisons; the callback records every index it is asked to draw.
        const framework::ImageList list({16, 16}, 3, [&](int i) {
            drawn << i;
            QPixmap image(16, 16);
            image.fill(QColor::fromHsv(i * 100, 255, 255));
            return image;
        });
        QToolButton button;
        button.setIcon(list.icon(2));
        // Setting the icon and sizing the button must not draw anything; only the grab, which
        // paints, draws image 2.
        button.adjustSize();
        QCOMPARE(drawn, QList<int>());
        button.grab();
        QCOMPARE(drawn, QList<int>({2}));
        // As QIcon(image) would show it, enabled or not.
        const QIcon plain(list.pixmap(2));
        // Both icon modes equal those of a QIcon built from the pixmap. Image 2 is still recorded
        // only once, so the drawn image is reused.
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
            QCOMPARE(list.icon(2).pixmap(16, mode).toImage(), plain.pixmap(16, mode).toImage());
        QCOMPARE(drawn, QList<int>({2}));
        // Index 3 is one past the count of 3, and -1 is before the start; both give null results.
        QVERIFY(list.icon(3).isNull());
        QVERIFY(list.pixmap(-1).isNull());
    }

    // Drawn one by one as they are shown, the images are those of the list drawn in order.
    void theArtworkIsTheSameInAnyOrder() {
        // Twenty-one distinct colours, with hues 0, 17, … 340, are passed to viewerImages.
        QList<QColor> swatches;
        for (int k = 0; k < 21; ++k)
            swatches << QColor::fromHsv(k * 17, 200, 200);
        // Each artwork factory is paired with the number of images it must hold.
        const std::pair<std::function<framework::ImageList()>, int> lists[] = {
            {artwork::folderIcons, 21},
            {artwork::mainActionImages, 20},
            {[&] { return artwork::viewerImages(swatches); }, 41},
            {artwork::infoSymbol, 1},
            {artwork::questionSymbol, 1},
            {artwork::boxGlyphs, 2},
        };
        for (const auto& [make, count] : lists) {
            // Two separate lists come from the same factory. One is drawn from last to first and
            // prepended, so index i in drawnBackward lines up with forward's i. Any image whose
            // drawing depended on earlier draws would differ between the two.
            const framework::ImageList forward = make(), backward = make();
            QCOMPARE(forward.count(), count);
            QList<QImage> drawnBackward;
            for (int i = count - 1; i >= 0; --i)
                drawnBackward.prepend(backward.icon(i).pixmap(forward.size()).toImage());
            for (int i = 0; i < count; ++i)
                QCOMPARE(drawnBackward[i], forward.pixmap(i).toImage());
        }
    }

    void theActionsOfTheMainWindow() {
        root->start();
        // The main window owns 18 framework::Action children.
        QCOMPARE(mainform->findChildren<framework::Action*>().size(), 18);
        // aHovedboks answers to both F2 and Ctrl+H.
        QCOMPARE(mainform->aHovedboks->shortcuts(), QList<QKeySequence>({Qt::Key_F2, QKeySequence("Ctrl+H")}));
        QCOMPARE(mainform->aPlayAll->hint(), QStringLiteral("Afspil alle mapper i valgte liste som diashow: Ctrl+A"));
        QCOMPARE(mainform->ImageList36.count(), 21);
        QCOMPARE(mainform->ikonBox->pixmap().size(), QSize(36, 36));
        QCOMPARE(mainform->findChild<QLineEdit*>("ListeEdit")->placeholderText(), QStringLiteral("Listenavn"));
        // The slideshow interval field starts at "10".
        QCOMPARE(mainform->intervalEdit->text(), QStringLiteral("10"));
    }
};

KOLIBRA_TEST_MAIN(TestStart)
#include "test_start.moc"
