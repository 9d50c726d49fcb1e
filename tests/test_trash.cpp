/*
 * Qt Test cases for moving the picture being shown, or a list file, to the trash from the main
 * window. Before each test, init sets up a private trash (fixture::OwnTrash) and a fresh root,
 * starts the program and shows the main window. Dialog answers are queued with answerNext and read
 * back with shown. Helpers build a folder of pictures whose widths identify them, start a
 * slideshow, or load three list files. The checks cover the question asked, the trashed file
 * together with its trash info entry, the stopped slideshow, what the viewer and catalogue show
 * afterwards, and which actions idle leaves enabled.
 */
#include "framework/action.h"
#include "framework/imageview.h"
#include "framework/listbox.h"
#include "framework/timer.h"
#include "lists/listFile.h"
#include "shell/main.h"
#include "support/fixture.h"
#include "viewer/bilUnit.h"
#include "viewer/viewer.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

using framework::modalTest::answerNext;
using framework::modalTest::shown;

namespace {

// Refreshes the enabled state of every action; tests call this before checking isEnabled.
void idle() { framework::Action::updateAll(); }

// Lines of the message expected when the path in filnavnEdit3 names no file.
const QStringList notFound = {"Der opstor en fejl!", "Filen kunne ikke findes."};
// Lines of the message expected when the trash refuses the move.
const QStringList stillInPlace = {"Der opstod en fejl!",
                                  "Filen kunne ikke flyttes til papirkurven og ligger stadig på sin plads."};

// Names in the catalogue box, in display order, to compare with the expected lists.
QStringList catalogue() {
    QStringList names;
    for (int i = 0; i < mainform->listerBox->count(); ++i)
        names << mainform->listerBox->item(i)->text();
    return names;
}

}  // namespace

class TestTrash : public QObject {
    Q_OBJECT
    std::unique_ptr<fixture::OwnTrash> trash;
    std::unique_ptr<fixture::Root> root;
    // Set by showing and read by picture, so picture is only meaningful after showing has run.
    QString folder;

    // The viewer showing picture number shown (1-based) of a folder of pictures; picture k is
    // 10 * k pixels wide, so the width tells which one is on screen.
    void showing(int pictures, int shown) {
        folder = root->at("Ferie");
        for (int k = 1; k <= pictures; ++k)
            fixture::writePicture(folder + QString("/%1.png").arg(k), {10 * k, 10});
        viewer::showFolder(folder);
        // theIndex is 0-based while shown is 1-based; the picture is loaded directly rather than
        // through navigation.
        mainform->theIndex = shown - 1;
        bilform->LoadBillede(mainform->theIndex);
        QCOMPARE(mainform->filnavnEdit3->text(), picture(shown));
    }
    QString picture(int k) const { return folder + QString("/%1.png").arg(k); }
    // Sets the flag, starts the timer and updates the slideshow label, the same three things
    // slideshowIsOff checks are off.
    void slideshowRuns() {
        mainform->timerOn = true;
        mainform->Timer->start();
        viewer::showSlideshowState();
    }
    void slideshowIsOff() {
        QVERIFY(!mainform->Timer->isActive());
        QVERIFY(!mainform->timerOn);
        QVERIFY(!bilform->diaLabel->isVisible());
    }

    // Lists Ferie, Jul and Sommer in the catalogue; Ferie is the list in use.
    void threeLists() {
        // Every list gets the same one-entry content, so loading Ferie leaves exactly one entry in
        // ListBox.
        for (const char* name : {"Ferie", "Jul", "Sommer"})
            fixture::writeFile(listFile::path(root->lists(), name), "Strand\r\n/billeder/strand\r\n3\r\n");
        // The click reloads the catalogue from the lists folder before Ferie is made the active
        // list.
        mainform->loadListefilerButton->click();
        mainform->listeFilnavn = listFile::path(root->lists(), "Ferie");
        mainform->loadListen(mainform->listeFilnavn);
        QCOMPARE(mainform->ListBox->count(), 1);
    }
    void select(const QString& list) {
        mainform->listerBox->setCurrentItem(mainform->listerBox->findItems(list, Qt::MatchExactly).first());
        // idle runs after selecting so that the delete button's state reflects the new selection.
        idle();
    }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark)); }
    void init() {
        trash = std::make_unique<fixture::OwnTrash>();
        root = std::make_unique<fixture::Root>();
        root->start();
        // A 100-second interval keeps the timer from firing during a test, so isActive shows only
        // what the code under test did.
        mainform->Timer->setInterval(100000);
        mainform->show();
    }
    void cleanup() {
        root.reset();
        trash.reset();
    }

    void thePictureShownGoesToTheTrash_data() {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("shown");
        // "The third of five": four pictures remain and the viewer returns to the first, 1.png.
        // "The first of two": 2.png becomes the first. "The only one": nothing remains.
        QTest::addColumn<int>("firstAfter");  // the picture shown afterwards, 0 for none
        QTest::newRow("the third of five") << 5 << 3 << 1;
        QTest::newRow("the first of two") << 2 << 1 << 2;
        QTest::newRow("the only one") << 1 << 1 << 0;
    }
    void thePictureShownGoesToTheTrash() {
        QFETCH(int, pictures);
        QFETCH(int, shown);
        QFETCH(int, firstAfter);
        showing(pictures, shown);
        slideshowRuns();
        answerNext(framework::mrYes);
        mainform->aDeleteFil->trigger();

        // Only the question was shown; no error followed it.
        QCOMPARE(framework::modalTest::shown().size(), 1);
        QCOMPARE(framework::modalTest::shown()[0].lines,
                 QStringList({"Skal filen", QString("%1.png").arg(shown), "slettes til papirkurven?"}));
        QVERIFY(!QFile::exists(picture(shown)));
        // The move counts only if both the trashed file and its info entry exist.
        QVERIFY(QFile::exists(trash->trashedFile(QString("%1.png").arg(shown))));
        QVERIFY(QFile::exists(trash->trashInfo(QString("%1.png").arg(shown))));
        slideshowIsOff();
        // The index goes back to 0 whichever picture was deleted.
        QCOMPARE(mainform->theIndex, 0);
        QCOMPARE(bilform->FilListe.size(), pictures - 1);
        QCOMPARE(bilform->antalLabel->text(), QString::number(pictures - 1));
        if (firstAfter) {
            QCOMPARE(bilform->nummerLabel->text(), QStringLiteral("1"));
            // The width names the picture, since picture k is 10·k pixels wide; the second row
            // expects 20.
            QCOMPARE(bilform->Image->bitmap().width(), 10 * firstAfter);
            QCOMPARE(mainform->filnavnEdit3->text(), picture(firstAfter));
        } else {
            QCOMPARE(bilform->nummerLabel->text(), QStringLiteral("0"));
            QVERIFY(bilform->Image->bitmap().isNull());
            QCOMPARE(mainform->filnavnEdit3->text(), QString());
            idle();
            // With no picture and an empty path, the delete action is disabled.
            QVERIFY(!mainform->aDeleteFil->isEnabled());
        }
    }

    void anythingButYesKeepsTheFileYetStopsTheSlideshow_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("Nej") << int(framework::mrNo);
        // The close box is reported as mrCancel and must act like Nej.
        QTest::newRow("the close box") << int(framework::mrCancel);
    }
    void anythingButYesKeepsTheFileYetStopsTheSlideshow() {
        QFETCH(int, answer);
        showing(3, 2);
        slideshowRuns();
        answerNext(answer);
        mainform->aDeleteFil->trigger();
        QVERIFY(QFile::exists(picture(2)));
        slideshowIsOff();
        QCOMPARE(mainform->filnavnEdit3->text(), picture(2));
        // The viewer still shows picture 2 of 3.
        QCOMPARE(bilform->nummerLabel->text(), QStringLiteral("2"));
    }

    void aPathThatNamesNoFileIsToldBeforeAnyQuestion_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("nothing there") << "/findes/ikke.png";
        QTest::newRow("a folder") << "FOLDER";
    }
    void aPathThatNamesNoFileIsToldBeforeAnyQuestion() {
        QFETCH(QString, path);
        showing(2, 1);
        slideshowRuns();
        // The "FOLDER" row is replaced by the picture folder itself, an existing path that is not
        // a file.
        mainform->filnavnEdit3->setText(path == "FOLDER" ? folder : path);
        mainform->aDeleteFil->trigger();
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].caption, QStringLiteral("Information"));
        QCOMPARE(shown()[0].lines, notFound);
        QVERIFY(mainform->Timer->isActive());  // told before the slideshow is touched
    }

    void aFileTheTrashRefusesIsSaidToBeStillInPlace() {
        showing(2, 2);
        // A plain file where the trash's Trash folder belongs makes the move fail. Two dialogs
        // follow: the question, then the error.
        fixture::writeFile(trash->data() + "/Trash", "ingen mappe");
        answerNext(framework::mrYes);
        mainform->aDeleteFil->trigger();
        QCOMPARE(shown().size(), 2);
        QCOMPARE(shown()[1].lines, stillInPlace);
        QVERIFY(QFile::exists(picture(2)));
        QCOMPARE(mainform->filnavnEdit3->text(), picture(2));
        QCOMPARE(bilform->nummerLabel->text(), QStringLiteral("2"));
    }

    void deletingAFileWantsAPath() {
        idle();
        QVERIFY(!mainform->aDeleteFil->isEnabled());
        QVERIFY(!mainform->sletFilButton->isEnabled());
        // Any non-empty text enables the button, even one that names no file.
        mainform->filnavnEdit3->setText("x");
        idle();
        QVERIFY(mainform->sletFilButton->isEnabled());
    }

    void aListGoesToTheTrash_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("fileGoneAlready");
        QTest::newRow("the list in use") << "Ferie" << false;
        QTest::newRow("another list") << "Jul" << false;
        // Sommer's file is removed before deleting, so nothing lands in the trash, yet the entry
        // still leaves the catalogue.
        QTest::newRow("a list whose file is gone") << "Sommer" << true;
    }
    void aListGoesToTheTrash() {
        QFETCH(QString, list);
        QFETCH(bool, fileGoneAlready);
        threeLists();
        const QString file = listFile::path(root->lists(), list);
        if (fileGoneAlready)
            QFile::remove(file);
        // The timer is running beforehand so that the deletion can be seen to stop it.
        mainform->Timer->start();
        select(list);
        answerNext(framework::mrYes);
        mainform->sletButton->click();

        // The last dialog is the question; no error follows a file that was already gone.
        QCOMPARE(shown().last().lines, QStringList({"Elementets navn er:", list, "Skal dette element slettes?"}));
        QVERIFY(!mainform->Timer->isActive());
        QVERIFY(!QFile::exists(file));
        QCOMPARE(QFile::exists(trash->trashedFile(list + ".txt")), !fileGoneAlready);
        QStringList left = {"Ferie", "Jul", "Sommer"};
        left.removeOne(list);
        QCOMPARE(catalogue(), left);
        // No list stays selected after the removal.
        QCOMPARE(mainform->listerBox->selectedIndex(), -1);
        // Whichever list it was, the active one is emptied without being saved.
        QCOMPARE(mainform->ListBox->count(), 0);
        QCOMPARE(mainform->ListeEdit->text(), QString());
        QVERIFY(mainform->ListeForandret);
        QCOMPARE(mainform->listeFilnavn, listFile::path(root->lists(), "Ferie"));
        // listeFilnavn still names Ferie. Its file exists only when a different list was deleted.
        QVERIFY(QFile::exists(listFile::path(root->lists(), "Ferie")) == (list != "Ferie"));
    }

    void theLastListLeavesAnEmptyCatalogueAndThePageAsItWas() {
        // A single, empty list file, so deleting it empties the catalogue.
        fixture::writeFile(listFile::path(root->lists(), "Ferie"), "");
        mainform->loadListefilerButton->click();
        select("Ferie");
        answerNext(framework::mrYes);
        mainform->aSletElement->trigger();
        QCOMPARE(catalogue(), QStringList());
        // With no lists left, the book shows its first page again.
        QCOMPARE(mainform->mappeBog->currentWidget(), mainform->mappeBog1);
        idle();
        QVERIFY(!mainform->aSletElement->isEnabled());
    }

    void aListStaysWhenNotAgreedOrRefused() {
        threeLists();
        select("Jul");
        // Nej keeps every list and leaves the active list loaded.
        answerNext(framework::mrNo);
        mainform->aSletElement->trigger();
        QCOMPARE(catalogue(), QStringList({"Ferie", "Jul", "Sommer"}));
        QCOMPARE(mainform->ListBox->count(), 1);

        // Now the trash refuses the move. Unlike a successful delete, the active list is not
        // emptied and is not marked changed.
        fixture::writeFile(trash->data() + "/Trash", "ingen mappe");
        answerNext(framework::mrYes);
        mainform->aSletElement->trigger();
        QCOMPARE(shown().last().lines, stillInPlace);
        QVERIFY(QFile::exists(listFile::path(root->lists(), "Jul")));
        QCOMPARE(catalogue(), QStringList({"Ferie", "Jul", "Sommer"}));
        QCOMPARE(mainform->ListBox->count(), 1);
        QCOMPARE(mainform->ListeEdit->text(), QStringLiteral("Ferie"));
        QVERIFY(!mainform->ListeForandret);
    }

    void deletingAListWantsOneSelected() {
        threeLists();
        idle();
        // The delete button is disabled until a list is selected.
        QVERIFY(!mainform->sletButton->isEnabled());
        select("Sommer");
        QVERIFY(mainform->sletButton->isEnabled());
    }
};

KOLIBRA_TEST_MAIN(TestTrash)

#include "test_trash.moc"
