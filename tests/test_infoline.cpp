/*
 * Checks that the info line at the foot of the main window shows three blanks plus a control's
 * explanation while the pointer is on that control, and drops back to three blanks when the
 * pointer leaves. Most tests send enter and leave events straight to a control, and one moves a
 * real mouse across the window. Each test function gets a fresh fixture, started in init and
 * released in cleanup, and the Danish locale is set once for all of them. Further cases cover
 * action status tips, texts that name the selected entry, the scale panel, switching explanations
 * off, a hidden main window, long texts and tool tips.
 */
#include "editing/sizeUnit.h"
#include "framework/action.h"
#include "framework/imageview.h"
#include "framework/listbox.h"
#include "shell/main.h"
#include "support/fixture.h"
#include "viewer/bilUnit.h"
#include "viewer/viewer.h"

#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>

namespace {

// Every expected value below is this text. An explanation shows with three leading blanks, and a
// line of just three blanks is the cleared state.
QString line() { return mainform->infoLabel->text(); }

// The pointer onto the control and off it again, as the window system tells a control.
void enter(QWidget* control) {
    // The local and window positions are both (1,1), and the global position is that same point
    // mapped to the screen, so a handler that checks the pointer position finds it inside the
    // control.
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), control->mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(control, &event);
}
void leave(QWidget* control) {
    // A leave event carries no position, so a plain QEvent is enough.
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(control, &event);
}

// Any window name other than "main" or "size" selects the viewer window. findChild searches all
// descendants by object name and returns null when none matches, which the caller checks with
// QVERIFY.
QWidget* control(const QString& window, const QString& name) {
    QWidget* w = window == "main"   ? static_cast<QWidget*>(mainform)
                 : window == "size" ? static_cast<QWidget*>(sizeform)
                                    : static_cast<QWidget*>(bilform);
    return w->findChild<QWidget*>(name);
}

}  // namespace

class TestInfoLine : public QObject {
    Q_OBJECT
    std::unique_ptr<fixture::Root> root;

private Q_SLOTS:
    // Runs once before any test function, so every fixture starts under the same default locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark)); }
    void init() {
        // A new root for each test function, started before the window is shown, so no state
        // carries over from a previous row.
        root = std::make_unique<fixture::Root>();
        root->start();
        mainform->show();
    }
    // Resetting the root ends the fixture, so the next init starts from nothing.
    void cleanup() { root.reset(); }

    // One row per control: the window it lives in, its object name, and the exact explanation
    // expected after the three blanks. An empty text, as for listeEdit2, means entering it must
    // leave just the three blanks.
    void everyControlExplainsItself_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        const QList<std::tuple<const char*, const char*, const char*>> rows = {
            {"size", "whButton", "Genindfør oprindelig størrelse"},
            {"size", "nwButton", "Beregn højde og procent"},
            {"size", "nhButton", "Beregn bredde og procent"},
            {"size", "pButton", "Udfør ændringen. Husk at gemme for at bevare ændringerne!"},
            {"size", "hentButton", "Hent nuværende scaleprocent"},
            {"size", "okButton", "Luk boksen. Husk at gemme for at bevare ændringerne!"},
            {"size", "cancelButton", "Annuller ændringer og genindfør oprindelige billede"},
            {"main", "sletButton", "Slet valgte element fra listen"},
            {"main", "loadListefilerButton", "Opdater listen"},
            {"main", "SpeedButton7", "Afspil alle mapper i valgte liste som diashow: Ctrl+A"},
            {"main", "SpeedButton10", "Information om gemte lister"},
            {"main", "SpeedButton16", "Gem: Ctrl+G"},
            {"main", "listerBox", "Klik: Aktiver billedliste. Dobbeltklik: Afspil billedliste."},
            {"main", "ListeEdit", "Aktuelle billedlistenavn"},
            {"main", "nyListeButton", "Opret en ny billedliste: Ctrl+L"},
            {"main", "mappeButton", "Indfør ny mappe i valgte billedliste: Ctrl+M"},
            {"main", "SpeedButton9", "Information angående egenskaber"},
            {"main", "intervalEdit", "Angiv intervallet i sekunder og tryk <Enter>"},
            {"main", "SpeedButton6", "Gem og anvend indførte værdi"},
            {"main", "visHintsCheck", "Der vises funktionsinfo på infolinjen"},
            {"main", "visningsCheck", "Hvis ikke afkrydses vises billeder i normal størrelse"},
            {"main", "SpeedButton15", "Information angående indsættelse af billedmapper"},
            {"main", "openMappeButton", "Vælg mappe fra disk ved valg af billedfil"},
            {"main", "SpeedButton11", "Information angående udskiftning af ikon."},
            {"main", "Button1", "Gem"},
            {"main", "closeIkonButton", "Luk"},
            {"main", "infoButton", "Program information: F1"},
            {"main", "visMappeButton", "Vis aktuelle mappe i Windows Stifinder"},
            {"main", "sletFilButton", "Slet aktuelle fil til papirkurven"},
            {"main", "ListBox", "Dobbeltklik for at vise mappens indhold"},
            {"main", "ikonButton", "Udskift ikon til valgte mappe: Ctrl+I"},
            {"main", "SpeedButton3", "Vis valgte mappes billeder: Ctrl+V"},
            {"main", "SpeedButton2", "Slet valgte element fra listen"},
            {"main", "SpeedButton1", "Afspil alle mapper i valgte liste som diashow: Ctrl+A"},
            {"main", "SpeedButton12", "Information angående aktiverbare mapper."},
            {"main", "pilOpButton", "Flyt valgte mappe op. Husk at gemme hvis det skal bevares!"},
            {"main", "SpeedButton13", "Flyt valgte mappe ned. Husk at gemme hvis det skal bevares!"},
            {"main", "listeEdit2", ""},
            {"viewer", "bgButton", "Anvend baggrundsfarve eller ej: Ctrl+B"},
            {"viewer", "SpeedButton10", "Vis eller skjul redskabslinjen: Ctrl+R"},
            {"viewer", "SpeedButton11", "Roter 90 procent til højre"},
            {"viewer", "SpeedButton12", "Roter 90 procent til venstre"},
            {"viewer", "SpeedButton13", "Spejlvend lodret"},
            {"viewer", "SpeedButton14", "Spejlvend vandret"},
            {"viewer", "SpeedButton8", "Gem med nuværende navn: Ctrl+G"},
            {"viewer", "SpeedButton15", "Gem billede med nyt navn: F4"},
            {"viewer", "SpeedButton16", "Tilpas billedstørrelse"},
            {"viewer", "infoButton", "Information angående redskabslinjen"},
            {"viewer", "SpeedButton18", "Genindlæs billede fra disk"},
            {"viewer", "SpeedButton19", "Roter billede"},
            {"viewer", "SpeedButton20", "Rediger aktuelle billede i andet program"},
            {"viewer", "SpeedButton1", "Hovedboks: Ctrl+H"},
            {"viewer", "SpeedButton3", "Panelet: Ctrl+P"},
            {"viewer", "SpeedButton2", "Fuldskærm: Ctrl+F"},
            {"viewer", "SpeedButton4", "Luk billedviseren: Esc"},
            {"viewer", "SpeedButton5", "Gå tilbage: Ctrl+Alt+T eller piletaster"},
            {"viewer", "SpeedButton6", "Gå frem: Ctrl+Alt+F eller piletaster"},
            {"viewer", "SpeedButton7", "Stop eller start diashow: Ctrl+D"},
            {"viewer", "SpeedButton9", "Vis eller skjul redskabslinjen: Ctrl+R"},
            {"viewer", "SpeedButton17", "Information angående panelet"},
        };
        // Row names join window and control, for example "viewer SpeedButton10", because the same
        // object name occurs in more than one window. fromUtf8 is needed because the literals hold
        // UTF-8 bytes for æ, ø and å.
        for (const auto& [window, name, text] : rows)
            QTest::addRow("%s %s", window, name) << window << name << QString::fromUtf8(text);
    }
    // Enter must write the explanation, and leave must clear it back to three blanks in every row.
    void everyControlExplainsItself() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QWidget* c = ::control(window, control);
        QVERIFY(c);
        enter(c);
        QCOMPARE(line(), "   " + text);
        leave(c);
        QCOMPARE(line(), QStringLiteral("   "));
    }

    // Entering mappeEdit leaves the text written by UdskrivInfo in place, but leaving it still
    // clears the line. The four controls in the loop go further: neither entering nor leaving them
    // changes the line, so "før" is still there afterwards.
    void controlsWithoutAnExplanationLeaveTheLine() {
        mainform->UdskrivInfo(QStringLiteral("før"));
        enter(mainform->mappeEdit);
        QCOMPARE(line(), QStringLiteral("   før"));
        leave(mainform->mappeEdit);
        QCOMPARE(line(), QStringLiteral("   "));
        mainform->UdskrivInfo(QStringLiteral("før"));
        for (QWidget* c :
             QList<QWidget*>{mainform->ButtonUp, mainform->filnavnEdit3, bilform->Image, bilform->nummerLabel}) {
            enter(c);
            leave(c);
        }
        QCOMPARE(line(), QStringLiteral("   før"));
    }

    // The status tip is changed after the program has started, so the explanation shown for
    // sletFilButton is read from aDeleteFil when the pointer enters, not when the window is built.
    void anActionsHintIsReadWhenThePointerEnters() {
        mainform->aDeleteFil->setStatusTip(QStringLiteral("Ny forklaring"));
        enter(mainform->sletFilButton);
        QCOMPARE(line(), QStringLiteral("   Ny forklaring"));
    }

    // With an empty folder list, both the panel and SpeedButton8 ask for a selection. After two
    // entries are added and row 1 is selected, both texts name "Julen 2022", the second entry
    // added.
    void theIconControlsNameTheSelectedEntry() {
        enter(mainform->ikonPanel);
        QCOMPARE(line(), QStringLiteral("   Vælg et element i mappelisten"));
        enter(mainform->SpeedButton8);
        QCOMPARE(line(), QStringLiteral("   Vælg et element i mappelisten"));
        mainform->ListBox->addEntry(QStringLiteral("Sommerferien 2021"), root->at("sommer"), 20, false);
        mainform->ListBox->addEntry(QStringLiteral("Julen 2022"), root->at("jul"), 3, false);
        mainform->ListBox->setCurrentRow(1);
        enter(mainform->ikonPanel);
        QCOMPARE(line(), QStringLiteral("   Vælg ikon for Julen 2022"));
        enter(mainform->SpeedButton8);
        QCOMPARE(line(), QStringLiteral("   Skift ikon for Julen 2022. Husk at gemme for at bevare ændringen"));
    }

    // A 2000×1000 picture starts at some scale other than real size. After scalePanelClick the
    // panel reports real size, and a bitmap scale of 1.04 makes it report "not real size" again.
    void theScalePanelTellsWhetherThePictureIsAtRealSize() {
        fixture::writePicture(root->at("billeder/a.png"), {2000, 1000});
        viewer::showFolder(root->at("billeder"));
        enter(bilform->scalePanel);
        QCOMPARE(line(), QStringLiteral("   Vis billede i dets virkelige størrelse"));
        bilform->scalePanelClick();
        enter(bilform->scalePanel);
        QCOMPARE(line(), QStringLiteral("   Billedet vises i dets virkelige størrelse"));
        bilform->Image->setBitmapScale(1.04f);
        enter(bilform->scalePanel);
        QCOMPARE(line(), QStringLiteral("   Vis billede i dets virkelige størrelse"));
    }

    // The window must be exposed for real mouse moves to produce enter and leave events. The point
    // is near the panel's right edge and is verified to have no child widget there, so the pointer
    // lands on the panel itself.
    void pointingFollowsTheControlUnderThePointer() {
        mainform->showLeftbogTabs({mainform->Side4});
        QVERIFY(QTest::qWaitForWindowExposed(mainform));
        QWidget* panel = mainform->ikonPanel;
        const QPoint onPanel(panel->width() - 2, panel->height() / 2);
        QVERIFY(!panel->childAt(onPanel));
        QTest::mouseMove(panel, onPanel);
        QCOMPARE(line(), QStringLiteral("   Vælg et element i mappelisten"));
        QTest::mouseMove(mainform->SpeedButton11, mainform->SpeedButton11->rect().center());
        QCOMPARE(line(), QStringLiteral("   Information angående udskiftning af ikon."));
        // Back from a button onto its panel: the panel's explanation again.
        QTest::mouseMove(panel, onPanel);
        QCOMPARE(line(), QStringLiteral("   Vælg et element i mappelisten"));
        QTest::mouseMove(mainform->closeIkonButton, mainform->closeIkonButton->rect().center());
        QCOMPARE(line(), QStringLiteral("   Luk"));
        // Four pixels above the bottom of Side4 the line is cleared to three blanks.
        QTest::mouseMove(mainform->Side4, QPoint(mainform->Side4->width() / 2, mainform->Side4->height() - 4));
        QCOMPARE(line(), QStringLiteral("   "));
    }

    // Unchecking visHintsCheck while the pointer is on a control sets showHints to false and
    // empties the line completely, with no blanks at all. While explanations are off, enter and
    // leave in both windows leave the line empty.
    void explanationsOff() {
        enter(mainform->loadListefilerButton);
        mainform->visHintsCheck->setChecked(false);
        QVERIFY(!mainform->showHints);
        QCOMPARE(line(), QString());
        enter(mainform->sletButton);
        leave(mainform->sletButton);
        enter(bilform->SpeedButton17);
        QCOMPARE(line(), QString());
        // Switched on again, the line waits for the pointer.
        mainform->visHintsCheck->setChecked(true);
        QCOMPARE(line(), QString());
        enter(bilform->SpeedButton17);
        QCOMPARE(line(), QStringLiteral("   Information angående panelet"));
    }

    // The main window is hidden while the pointer enters a viewer button. The check after show
    // proves the text was still written into the hidden window's line.
    void aHiddenMainWindowsLineIsWrittenAllTheSame() {
        fixture::writePicture(root->at("billeder/a.png"), {20, 10});
        viewer::showFolder(root->at("billeder"));
        mainform->hide();
        enter(bilform->SpeedButton4);
        mainform->show();
        QCOMPARE(line(), QStringLiteral("   Luk billedviseren: Esc"));
    }

    // A text of 40 blanks and 400 x's must not grow the window after events are processed. The
    // label keeps no word wrap, a height of 17 and the full window width.
    void aLongTextIsCutOffNeverWrapped() {
        QVERIFY(QTest::qWaitForWindowExposed(mainform));
        const QSize before = mainform->size();
        mainform->UdskrivInfo(QString(40, ' ').append(QString(400, 'x')));
        QApplication::processEvents();
        QCOMPARE(mainform->size(), before);
        QVERIFY(!mainform->infoLabel->wordWrap());
        QCOMPARE(mainform->infoLabel->height(), 17);
        QCOMPARE(mainform->infoLabel->width(), mainform->width());
    }

    // A tool tip is set and a ToolTip help event is sent directly. The global tool tip text stays
    // empty, so the main window puts up no tool tip.
    void theMainWindowShowsNoToolTips() {
        QVERIFY(QTest::qWaitForWindowExposed(mainform));
        mainform->sletButton->setToolTip(QStringLiteral("tip"));
        QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), mainform->sletButton->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(mainform->sletButton, &help);
        QVERIFY(QToolTip::text().isEmpty());
    }
};

KOLIBRA_TEST_MAIN(TestInfoLine)

#include "test_infoline.moc"
