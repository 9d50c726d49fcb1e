/*
 * Drives the main window's list of folder entries the way a user would, through its edits,
 * actions, buttons and mouse, against a fixture root made and started anew for each test. Most
 * tests set edit texts, call framework::Action::updateAll so the actions' enabled state matches
 * those texts, then trigger an action. Dialogs are answered in advance with answerNext or
 * chooseFileNext, and every message shown is read back through shown(). Checks cover the list's
 * rows and their roles, the list file written under the fixture's lists folder, the change flag
 * ListeForandret, the slideshow Timer, the visible tabs and the viewer form bilform.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "framework/guard.h"
#include "framework/listbox.h"
#include "framework/numbers.h"
#include "framework/timer.h"
#include "framework/widgets.h"
#include "platform/platform.h"
#include "shell/main.h"
#include "support/fixture.h"
#include "viewer/bilUnit.h"

using framework::ListBox;
using framework::modalTest::answerNext;
using framework::modalTest::shown;

// All tests share the global mainform and bilform, so each test's state lives in root, which is
// rebuilt per test and dropped in cleanup.
class TestEntries : public QObject {
    Q_OBJECT
    std::unique_ptr<fixture::Root> root;

    // Adds n rows named "Mappe i", each pointing at root folder mappe<i> with image index i; the
    // folders themselves are never created.
    void addEntries(int n) {
        for (int i = 0; i < n; ++i)
            mainform->ListBox->addEntry(QString("Mappe %1").arg(i), root->at(QString("mappe%1").arg(i)), i, false);
    }
    // Returns the row texts in list order, so one comparison checks both the entries and their
    // order.
    QStringList names() const {
        QStringList all;
        for (int i = 0; i < mainform->ListBox->count(); ++i)
            all << mainform->ListBox->item(i)->text();
        return all;
    }

private Q_SLOTS:
    // A new root is made and started for every test before the main window is shown.
    void init() {
        root = std::make_unique<fixture::Root>();
        root->start();
        mainform->show();
    }
    // The launcher is reset first because theFileManagerOpensTheFolder installs a lambda that
    // captures a local list by reference; left in place it would outlive that list.
    void cleanup() {
        platform::setLauncher({});
        root.reset();
    }

    // The icon index runs over 21 places, 0 to 20, and wraps at both ends.
    void stepIcon_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("next");
        QTest::newRow("down") << 5 << -1 << 4;
        QTest::newRow("down at 0 wraps to the last") << 0 << -1 << 20;
        QTest::newRow("up") << 5 << 1 << 6;
        QTest::newRow("up at the last wraps to 0") << 20 << 1 << 0;
    }
    void stepIcon() {
        QFETCH(int, index);
        QFETCH(int, delta);
        QFETCH(int, next);
        // For example stepRound(0, -1, 21) gives 20 and stepRound(20, 1, 21) gives 0.
        QCOMPARE(framework::stepRound(index, delta, 21), next);
    }

    // Stepping down from icon 0 wraps to 20, the last of the 21, and both previews must show that
    // same pixmap; stepping up from 20 wraps back to 0.
    void bothPreviewsFollowTheChosenIcon() {
        mainform->ikonIndex = 0;
        mainform->ButtonNed->click();
        QCOMPARE(mainform->ikonIndex, 20);
        QCOMPARE(mainform->ikonBox->pixmap().toImage(), mainform->ImageList36.pixmap(20).toImage());
        QCOMPARE(mainform->ikonBox2->pixmap().toImage(), mainform->ImageList36.pixmap(20).toImage());
        mainform->SpeedButton5->click();
        QCOMPARE(mainform->ikonIndex, 0);
        QCOMPARE(mainform->ikonBox2->pixmap().toImage(), mainform->ImageList36.pixmap(0).toImage());
    }

    void theTabsOpenAndClose() {
        // Lists which of the four pages framework::tabShown reports as shown in Leftbog, always in
        // the order Side1 to Side4.
        auto shownTabs = [] {
            QStringList tabs;
            for (QWidget* page : {mainform->Side1, mainform->Side2, mainform->Side3, mainform->Side4})
                if (framework::tabShown(mainform->Leftbog, page))
                    tabs << page->objectName();
            return tabs;
        };
        // updateAll refreshes the actions' enabled state from the list name just typed before
        // aNyMappe is triggered.
        mainform->ListeEdit->setText("Ferie");
        framework::Action::updateAll();
        mainform->aNyMappe->trigger();
        // A new folder shows Side3 alone, makes it current, copies the list name into
        // ListenavnEdit and opens mappeBog on mappeBog1.
        QCOMPARE(shownTabs(), QStringList({"Side3"}));
        QCOMPARE(mainform->Leftbog->currentWidget(), mainform->Side3);
        QCOMPARE(mainform->ListenavnEdit->text(), QStringLiteral("Ferie"));
        QCOMPARE(mainform->mappeBog->currentWidget(), mainform->mappeBog1);
        // Closing goes back to Side1 and Side2 with the first tab current and empties
        // ListenavnEdit.
        mainform->closeButton->click();
        QCOMPARE(shownTabs(), QStringList({"Side1", "Side2"}));
        QCOMPARE(mainform->Leftbog->currentIndex(), 0);
        QVERIFY(mainform->ListenavnEdit->text().isEmpty());

        // A new icon needs an entry name in mappeEdit; it shows Side4 alone, and its own close
        // button gives back Side1 and Side2.
        mainform->mappeEdit->setText("Mappe 0");
        framework::Action::updateAll();
        mainform->aNyIkon->trigger();
        QCOMPARE(shownTabs(), QStringList({"Side4"}));
        mainform->closeIkonButton->click();
        QCOMPARE(shownTabs(), QStringList({"Side1", "Side2"}));

        // visButton toggles the left panel, hiding it on the first click and showing it on the
        // second.
        mainform->visButton->click();
        QVERIFY(mainform->leftPanel->isHidden());
        mainform->visButton->click();
        QVERIFY(!mainform->leftPanel->isHidden());
    }

    // Inserts the same name and folder twice into list Ferie; each insert clears both edits and
    // saves at once, so the file holds both entries and ListeForandret stays false.
    void insertingSavesAtOnce() {
        QDir().mkpath(root->at("billeder"));
        mainform->ListeEdit->setText("Ferie");
        mainform->ikonIndex = 7;
        // The running Timer must be stopped by the inserts.
        mainform->Timer->start();
        for (int i = 0; i < 2; ++i) {
            mainform->mappenavnEdit->setText("Sommer");
            mainform->filnavnEdit2->setText(root->at("billeder"));
            framework::Action::updateAll();
            mainform->aInsertMappe->trigger();
            QVERIFY(mainform->mappenavnEdit->text().isEmpty());
            QVERIFY(mainform->filnavnEdit2->text().isEmpty());
        }
        QVERIFY(!mainform->Timer->isActive());
        QCOMPARE(names(), QStringList({"Sommer", "Sommer"}));
        // Only the second row's HandCursorRole is checked to be true.
        QCOMPARE(mainform->ListBox->item(1)->data(ListBox::HandCursorRole).toBool(), true);
        // Each entry is saved as three CRLF-ended lines: the name, the folder path and the icon
        // index, here 7; a duplicate is kept as a second entry.
        const QByteArray entry = "Sommer\r\n" + root->at("billeder").toUtf8() + "\r\n7\r\n";
        QCOMPARE(fixture::readFile(root->lists() + "/Ferie.txt"), entry + entry);
        // Saving Ferie adds it once to listerBox although it was written twice.
        QCOMPARE(mainform->listerBox->count(), 1);
        QVERIFY(!mainform->ListeForandret);
    }

    // Both an empty path and a folder that does not exist give the same message, clear both edits
    // and leave no row and no list file.
    void insertingAMissingFolderWritesNothing() {
        mainform->ListeEdit->setText("Ferie");
        for (const QString& path : {QString(), root->at("findes-ikke")}) {
            mainform->mappenavnEdit->setText("Sommer");
            mainform->filnavnEdit2->setText(path);
            mainform->aInsertMappeExecute();
            QCOMPARE(shown().last().lines,
                     QStringList({"Mappen blev ikke fundet.", "Indfør en eksisterende billedmappe og prøv igen."}));
            QVERIFY(mainform->mappenavnEdit->text().isEmpty());
            QVERIFY(mainform->filnavnEdit2->text().isEmpty());
        }
        QCOMPARE(mainform->ListBox->count(), 0);
        QVERIFY(!QFile::exists(root->lists() + "/Ferie.txt"));
    }

    // A list started with aNyListe has no name, so the insert is refused with its own message.
    void insertingIntoAListWithoutNameAsksForOne() {
        QDir().mkpath(root->at("billeder"));
        mainform->aNyListe->trigger();
        mainform->mappenavnEdit->setText("Sommer");
        mainform->filnavnEdit2->setText(root->at("billeder"));
        mainform->aInsertMappeExecute();
        QCOMPARE(shown().last().lines,
                 QStringList({"Listen har intet navn.", "Opret eller vælg en liste, før der indføres mapper."}));
        // Unlike the missing folder case, the entry name is kept here so the user can retry after
        // naming the list.
        QCOMPARE(mainform->mappenavnEdit->text(), QStringLiteral("Sommer"));
        QCOMPARE(mainform->ListBox->count(), 0);
        QCOMPARE(QDir(root->lists()).entryList(QDir::Files), QStringList());
    }

    void theActionsFollowTheSelection() {
        addEntries(3);
        // The flags come in the order move up, move down, delete, show folder, each read after a
        // fresh updateAll.
        auto enabled = [] {
            framework::Action::updateAll();
            return QList<bool>{mainform->aItemOp->isEnabled(), mainform->aItemNed->isEnabled(),
                               mainform->aDeleteElement->isEnabled(), mainform->aVisMappe->isEnabled()};
        };
        // With no current row all four are off; the first row cannot move up and the last cannot
        // move down.
        QCOMPARE(enabled(), QList<bool>({false, false, false, false}));
        mainform->ListBox->setCurrentRow(0);
        QCOMPARE(enabled(), QList<bool>({false, true, true, true}));
        mainform->ListBox->setCurrentRow(1);
        QCOMPARE(enabled(), QList<bool>({true, true, true, true}));
        mainform->ListBox->setCurrentRow(2);
        QCOMPARE(enabled(), QList<bool>({true, false, true, true}));
    }

    // Moving row 2 up swaps it with row 1; its folder and image index travel with the text, and
    // the selection follows it.
    void movingAnEntryTakesTheSelectionAlong() {
        addEntries(3);
        mainform->ListBox->setCurrentRow(2);
        framework::Action::updateAll();
        mainform->aItemOp->trigger();
        QCOMPARE(names(), QStringList({"Mappe 0", "Mappe 2", "Mappe 1"}));
        QCOMPARE(ListBox::detail(mainform->ListBox->item(1)), root->at("mappe2"));
        QCOMPARE(ListBox::imageIndex(mainform->ListBox->item(1)), 2);
        QCOMPARE(mainform->ListBox->selectedIndex(), 1);
        // A move marks the list as changed, unlike the inserts, which save at once.
        QVERIFY(mainform->ListeForandret);
        framework::Action::updateAll();
        mainform->aItemNed->trigger();
        QCOMPARE(names(), QStringList({"Mappe 0", "Mappe 1", "Mappe 2"}));
        QCOMPARE(mainform->ListBox->selectedIndex(), 2);

        // Run past the ends all the same (the enabled state is only as fresh as the last idle moment):
        // reported, nothing moves.
        mainform->ListeForandret = false;
        // OnExecute is called straight through runSafely, so the actions run even where their
        // enabled state would forbid it.
        for (auto [row, action] : {std::pair{2, mainform->aItemNed}, std::pair{0, mainform->aItemOp}}) {
            mainform->ListBox->setCurrentRow(row);
            framework::runSafely(action->OnExecute);
            QCOMPARE(names(), QStringList({"Mappe 0", "Mappe 1", "Mappe 2"}));
            QCOMPARE(mainform->ListBox->selectedIndex(), row);
        }
        // One message for each end that was run past.
        QCOMPARE(shown().size(), 2);
        QVERIFY(!mainform->ListeForandret);
    }

    // The delete question is answered No and then Cancel, which both keep the two rows and the
    // change flag as they were.
    void removingAsksFirst() {
        addEntries(2);
        mainform->ListBox->setCurrentRow(1);
        framework::Action::updateAll();
        for (int answer : {int(framework::mrNo), int(framework::mrCancel)}) {
            answerNext(answer);
            mainform->aDeleteElement->trigger();
            QCOMPARE(mainform->ListBox->count(), 2);
        }
        QVERIFY(!mainform->ListeForandret);
        // Only Yes removes the row and marks the list as changed.
        answerNext(framework::mrYes);
        mainform->aDeleteElement->trigger();
        QCOMPARE(names(), QStringList({"Mappe 0"}));
        QVERIFY(mainform->ListeForandret);
        QCOMPARE(shown().size(), 3);
        // The third question names the entry, then a label line, then the folder on a line of its
        // own, then asks.
        QCOMPARE(shown()[2].lines, QStringList({"Elementets navn er: Mappe 1", "Elementes mappe er: ",
                                                root->at("mappe1"), "Skal dette element slettes?"}));
        QCOMPARE(shown()[2].caption, QStringLiteral("Spørgsmål"));
        // The question box is given a height of 158.
        QCOMPARE(shown()[2].height, 158);
    }

    // Choosing a file puts its folder, not the file, into filnavnEdit2 and stops the running
    // slideshow Timer.
    void choosingAFolderTakesTheFileFolder() {
        fixture::writeFile(root->at("billeder/a.jpg"), "x");
        mainform->Timer->start();
        framework::modalTest::chooseFileNext(root->at("billeder/a.jpg"));
        mainform->openMappeButton->click();
        QCOMPARE(mainform->filnavnEdit2->text(), root->at("billeder"));
        QVERIFY(!mainform->Timer->isActive());
        // Cancelled: nothing changes.
        mainform->openMappeButton->click();
        QCOMPARE(mainform->filnavnEdit2->text(), root->at("billeder"));
        // A file whose folder is gone meanwhile.
        framework::modalTest::chooseFileNext(root->at("væk/b.jpg"));
        mainform->openMappeButton->click();
        QCOMPARE(shown().last().lines,
                 QStringList({"Den valgte mappe eksisterer ikke.", "Vælg en ny og forsøg igen."}));
        QCOMPARE(mainform->filnavnEdit2->text(), root->at("billeder"));
    }

    void showingAFolderBringsUpTheViewer() {
        // Two 40 x 30 pictures in billeder, an empty folder tom, and væk, which is never made.
        for (const char* name : {"a.png", "b.png"}) {
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::darkGreen);
            QDir().mkpath(root->at("billeder"));
            QVERIFY(picture.save(root->at(QString("billeder/") + name)));
        }
        QDir().mkpath(root->at("tom"));
        mainform->ListBox->addEntry("Billeder", root->at("billeder"), 0, false);
        mainform->ListBox->addEntry("Tom", root->at("tom"), 0, false);
        mainform->ListBox->addEntry("Væk", root->at("væk"), 0, false);

        // An empty folder: the viewer is not brought up.
        mainform->ListBox->setCurrentRow(1);
        mainform->aVisMappeExecute();
        QVERIFY(!bilform->isVisible());
        // The viewer's counter reads 0 for the empty folder.
        QCOMPARE(bilform->nummerLabel->text(), QStringLiteral("0"));

        // With timerOn set and the mappeBog1 page shown, opening a folder also starts the
        // slideshow; theIndex 5 checks that it restarts at the first picture.
        mainform->timerOn = true;
        mainform->showBilledBogPage(mainform->mappeBog1);
        mainform->ListBox->setCurrentRow(0);
        mainform->theIndex = 5;
        // A real double click: a click, then the second press.
        const QPoint first = mainform->ListBox->visualItemRect(mainform->ListBox->item(0)).center();
        QTest::mouseClick(mainform->ListBox->viewport(), Qt::LeftButton, {}, first);
        QTest::mouseDClick(mainform->ListBox->viewport(), Qt::LeftButton, {}, first);
        QCOMPARE(mainform->mappeEdit->text(), QStringLiteral("Billeder"));
        QVERIFY(bilform->isVisible());
        // The viewer starts at picture 1 of 2, that is index 0, shows its path in filnavnEdit3 and
        // shows the slideshow label.
        QCOMPARE(mainform->theIndex, 0);
        QCOMPARE(bilform->antalLabel->text(), QStringLiteral("2"));
        QCOMPARE(bilform->nummerLabel->text(), QStringLiteral("1"));
        QCOMPARE(mainform->filnavnEdit3->text(), root->at("billeder/a.png"));
        QVERIFY(mainform->Timer->isActive());
        QVERIFY(bilform->diaLabel->isVisibleTo(bilform));

        // A missing folder: no message, the viewer keeps its picture, the slideshow stops.
        mainform->ListBox->setCurrentRow(2);
        mainform->aVisMappeExecute();
        QCOMPARE(bilform->Dir, root->at("væk"));
        QCOMPARE(mainform->filnavnEdit3->text(), root->at("billeder/a.png"));
        QVERIFY(!mainform->Timer->isActive());
        QVERIFY(!bilform->diaLabel->isVisibleTo(bilform));
        QVERIFY(shown().isEmpty());

        // A double click below the entries with nothing selected: nothing opens, but a running slideshow stops.
        mainform->Timer->start();
        mainform->ListBox->clearSelection();
        const QPoint below =
            mainform->ListBox->visualItemRect(mainform->ListBox->item(2)).bottomLeft() + QPoint(10, 20);
        // The point must lie inside the viewport, below the last row, so the clicks land on empty
        // list area and not outside the list.
        QVERIFY(mainform->ListBox->viewport()->rect().contains(below));
        QTest::mouseClick(mainform->ListBox->viewport(), Qt::LeftButton, {}, below);
        QTest::mouseDClick(mainform->ListBox->viewport(), Qt::LeftButton, {}, below);
        QVERIFY(!mainform->Timer->isActive());
        QCOMPARE(bilform->Dir, root->at("væk"));
    }

    // A file opens its folder, a folder opens itself, and a path that is neither opens nothing and
    // shows the error.
    void theFileManagerOpensTheFolder_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("opened");
        QTest::newRow("a file: its folder") << "billeder/a.jpg"
                                            << "billeder";
        QTest::newRow("a folder") << "billeder"
                                  << "billeder";
        QTest::newRow("neither") << "billeder/væk.jpg"
                                 << "";
    }
    void theFileManagerOpensTheFolder() {
        QFETCH(QString, typed);
        QFETCH(QString, opened);
        fixture::writeFile(root->at("billeder/a.jpg"), "x");
        QStringList asked;
        // The launcher is replaced by a lambda that records each verb and path it is asked for;
        // cleanup puts the default back.
        platform::setLauncher([&](const QString& verb, const QString& path) {
            asked << verb + " " + path;
            return 42;
        });
        mainform->filnavnEdit3->setText(root->at(typed));
        framework::Action::updateAll();
        // updateAll first so aVisMappeStifinder is enabled for the path just typed.
        mainform->aVisMappeStifinder->trigger();
        if (opened.isEmpty()) {
            QVERIFY(asked.isEmpty());
            QCOMPARE(shown().last().lines, QStringList({"Der opstod en fejl!", "Muligvist eksisterer mappen ikke."}));
        } else {
            QCOMPARE(asked, QStringList({"open " + root->at(opened)}));
            QVERIFY(shown().isEmpty());
        }
    }
};

KOLIBRA_TEST_MAIN(TestEntries)
#include "test_entries.moc"
