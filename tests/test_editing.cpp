// Turning, mirroring, resizing and saving in the viewer, the two dialogs and the outside editor.

#include "editing/checks.h"
#include "editing/editing.h"
#include "editing/roterUnit.h"
#include "editing/sizeUnit.h"
#include "framework/action.h"
#include "framework/bitmap.h"
#include "framework/imageview.h"
#include "framework/photo.h"
#include "framework/placement.h"
#include "framework/timer.h"
#include "framework/widgets.h"
#include "platform/platform.h"
#include "shell/main.h"
#include "support/fixture.h"
#include "support/photos.h"
#include "viewer/bilUnit.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using framework::modalTest::shown;

namespace {

// The standard report's lines, shown when typed text passes the character check but then cannot be
// converted.
const QStringList standardFailure = {"Vi beklager!", "Der opstod en ukendt fejl."};
// Expected lines are compared whole, so any change of wording in the program must be made here
// too.
const QStringList angleRule = {"Rotation skal angives som et heltal til og med og mellem -360 og 360!",
                               "Indfør derfor et sådant og prøv igen."};
const QStringList slideshowOn = {"Funktionen kan kun benyttes når diashow er slået fra!"};
const QStringList widthRule = {"Bredde skal angives som et heltal!", "Indfør derfor et heltal og prøv igen."};
const QStringList heightRule = {"Højde skal angives som et heltal!", "Indfør derfor et heltal og prøv igen."};
const QStringList percentRule = {"Procent skal angives som et heltal eventuelt med decimaler!",
                                 "Indfør derfor et sådant og prøv igen."};

// Recomputes the enabled state of every action. Tests call it after changing state and before
// checking isEnabled.
void idle() { framework::Action::updateAll(); }

// A picture with a marked corner, written in the format its name ends in.
void writeMarked(const QString& path, QSize size, int quality = -1) {
    // The parent folder is made first, since save does not create it.
    QDir().mkpath(QFileInfo(path).path());
    // With a null format, QImage::save picks the format from the file's suffix; a quality of -1
    // keeps the writer's default.
    QVERIFY2(photos::marked(size).save(path, nullptr, quality), qPrintable(path));
}

// Where the marked corner is: the corner whose pixel is reddest.
QString markedCorner(const QImage& picture) {
    // The corners are tried in this order, and the first whose pixel is strongly red and weakly
    // green wins. The loose thresholds still match after a JPEG's lossy colours.
    const QList<std::pair<QString, QPoint>> corners = {{"top left", {0, 0}},
                                                       {"top right", {picture.width() - 1, 0}},
                                                       {"bottom left", {0, picture.height() - 1}},
                                                       {"bottom right", {picture.width() - 1, picture.height() - 1}}};
    for (const auto& [name, at] : corners)
        if (QColor(picture.pixel(at)).red() > 200 && QColor(picture.pixel(at)).green() < 80)
            return name;
    // No corner passes.
    return "none";
}

// The full picture, not the scaled copy the view draws.
QImage shownPicture() { return bilform->fullPicture(); }

// Looks up the action by object name among bilform's children; returns nullptr when no child has
// that name.
framework::Action* action(const char* name) { return bilform->findChild<framework::Action*>(name); }

// An application menu of our own: "kolibra" itself for PNG pictures, a stand-in editor that notes
// the file it got for JPEG pictures, nothing for BMP. GIO reads it at its first use.
struct Desktop {
    QTemporaryDir dir;
    // The editor script writes the path it was given into this file.
    QString edited() const { return dir.filePath("edited"); }
    Desktop() {
        // Makes the parent folders, writes the text and, for scripts, adds the owner's execute
        // bit.
        auto write = [this](const QString& relative, const QByteArray& text, bool program = false) {
            const QString path = dir.filePath(relative);
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(text);
            if (program)
                file.setPermissions(file.permissions() | QFile::ExeOwner);
        };
        const QByteArray base = QFile::encodeName(dir.path());
        // The script named like this program only leaves a viewer-started file behind, so a test
        // can tell whether this program was launched.
        write("bin/kolibra", "#!/bin/sh\ntouch " + base + "/viewer-started\n", true);
        // printf '%s' writes the first argument with no newline, so the file's bytes equal the
        // encoded path exactly.
        write("bin/editor", "#!/bin/sh\nprintf '%s' \"$1\" > " + base + "/edited\n", true);
        // PNG is claimed only by an entry that runs the script named like this program.
        write("share/applications/billedviser.desktop", "[Desktop Entry]\nType=Application\nName=Billedviser\nExec=" +
                                                            base + "/bin/kolibra %f\nMimeType=image/png;\n");
        write("share/applications/editor.desktop", "[Desktop Entry]\nType=Application\nName=Tegner\nExec=" + base +
                                                       "/bin/editor %f\nMimeType=image/jpeg;\n");
        // Default handlers: PNG goes to that entry and JPEG to the editor, while BMP has none.
        write("config/mimeapps.list",
              "[Default Applications]\nimage/png=billedviser.desktop\nimage/jpeg=editor.desktop\n");
        // The types of the files themselves as the system knows them.
        QFile::link(QStringLiteral("/usr/share/mime"), dir.filePath("share/mime"));
        // Only this tree's share folder is searched, so applications installed on the machine play
        // no part. The home data and config folders also point inside the tree.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dir.filePath("share")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("home")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir.filePath("config-dirs")));
    }
};
// Built at namespace scope, before main runs, so the environment is in place before GIO or Qt
// first read it. The folder is removed when the object is destroyed at exit.
const Desktop desktop;

}  // namespace

// Each test gets a fresh fixture::Root from init; cleanup also undoes the launcher and locale
// changes that single tests make.
class TestEditing : public QObject {
    Q_OBJECT
    std::unique_ptr<fixture::Root> root;

    // The folder under the root where the helpers put their pictures.
    QString pictures() const { return root->at("billeder"); }

    // The viewer showing the first picture of a folder that holds the one picture, marked.
    QString showing(const QString& name, QSize size, int quality = -1) {
        const QString path = pictures() + "/" + name;
        writeMarked(path, size, quality);
        return showingFile(path);
    }
    // Used for exact bytes, such as JPEG files built with chosen tags.
    QString showingBytes(const QString& name, const QByteArray& bytes) {
        const QString path = pictures() + "/" + name;
        fixture::writeFile(path, bytes);
        return showingFile(path);
    }
    // Starts the program, lists the folder and shows its first picture. With one picture in the
    // folder, that picture is the path returned. idle at the end lets the action states follow the
    // loaded picture.
    QString showingFile(const QString& path) {
        root->start();
        bilform->LoadFilliste(pictures());
        mainform->theIndex = 0;
        bilform->LoadBillede(0);
        idle();
        return path;
    }

    // idle runs before the trigger so the action's enabled state is current, and after it so that
    // checks see the state the action left.
    void trigger(const char* name) {
        idle();
        action(name)->trigger();
        idle();
    }

    // Types the angle and clicks SpeedButton2, which runs the turn with that text; the rotate
    // dialog does not need to be showing.
    void turnBy(const QString& angle) {
        roterform->roterEdit->setText(angle);
        roterform->SpeedButton2->click();
    }

    // Types into a field of the resize dialog (nw, nh or procent) and clicks the button beside it.
    void click(const QString& field, const QString& text) {
        // Any field name other than nw or nh means procent.
        QLineEdit* edit = field == "nw" ? sizeform->nwEdit : field == "nh" ? sizeform->nhEdit : sizeform->procentEdit;
        edit->setText(text);
        (field == "nw" ? sizeform->nwButton : field == "nh" ? sizeform->nhButton : sizeform->pButton)->click();
    }

private Q_SLOTS:
    // Danish formats use the comma as decimal separator, as expected fields such as "15,625" show.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark)); }
    void init() { root = std::make_unique<fixture::Root>(); }
    // The launcher and the locale are reset because single tests replace them.
    void cleanup() {
        root.reset();
        platform::setLauncher({});
        QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    }

    // Rows trace the three checks. erDetEnFloat takes digits and minus signs in any place, even
    // "-" or "3-4"; erDetEtTal takes digits only; erDetReal takes digits and any number of commas.
    // All three refuse empty text, a plus sign, a full stop, a blank and digits of another script.
    void characterChecks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enFloat");
        QTest::addColumn<bool>("etTal");
        QTest::addColumn<bool>("real");
        QTest::newRow("digits") << "0400" << true << true << true;
        QTest::newRow("empty") << "" << false << false << false;
        QTest::newRow("minus") << "-90" << true << false << false;
        QTest::newRow("lone minus") << "-" << true << false << false;
        QTest::newRow("minus between") << "3-4" << true << false << false;
        QTest::newRow("plus") << "+90" << false << false << false;
        QTest::newRow("comma") << "4,5" << false << false << true;
        QTest::newRow("two commas") << ",,1" << false << false << true;
        QTest::newRow("full stop") << "4.5" << false << false << false;
        QTest::newRow("blank") << "9 0" << false << false << false;
        QTest::newRow("other digits") << "١٢" << false << false << false;
    }
    void characterChecks() {
        QFETCH(QString, text);
        QFETCH(bool, enFloat);
        QFETCH(bool, etTal);
        QFETCH(bool, real);
        QCOMPARE(erDetEnFloat(text), enFloat);
        QCOMPARE(erDetEtTal(text), etTal);
        QCOMPARE(erDetReal(text), real);
    }

    // With the mark at the top left, a clockwise turn moves it to the top right and an
    // anticlockwise one to the bottom left; aSpejlvendL flips top to bottom and aSpejlvendV left
    // to right. Turns swap 640 × 480 to 480 × 640 and set rotationsVinkel to ±90, while mirrors
    // keep the size and leave the angle at 0.
    void quarterTurnsAndMirrors_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<float>("angle");
        QTest::addColumn<QString>("corner");
        QTest::newRow("clockwise") << "aDrejMedUret" << QSize(480, 640) << 90.0f << "top right";
        QTest::newRow("anticlockwise") << "aDrejModUret" << QSize(480, 640) << -90.0f << "bottom left";
        QTest::newRow("top to bottom") << "aSpejlvendL" << QSize(640, 480) << 0.0f << "bottom left";
        QTest::newRow("left to right") << "aSpejlvendV" << QSize(640, 480) << 0.0f << "top right";
    }
    void quarterTurnsAndMirrors() {
        QFETCH(QString, change);
        QFETCH(QSize, size);
        QFETCH(float, angle);
        QFETCH(QString, corner);
        showing("a.png", {640, 480});
        // There is nothing to save before a change.
        QVERIFY(!action("aGem")->isEnabled());
        trigger(qPrintable(change));
        QCOMPARE(shownPicture().size(), size);
        QCOMPARE(bilform->rotationsVinkel, angle);
        QCOMPARE(markedCorner(shownPicture()), corner);
        QVERIFY(bilform->imageForandret);
        QVERIFY(action("aGem")->isEnabled());
        // The view's own angle is never used.
        QCOMPARE(bilform->Image->rotationAngle, 0.0f);
        QVERIFY(shown().isEmpty());
    }

    // Two clockwise turns bring the mark from the top left to the bottom right, and the
    // left-to-right mirror then moves it to the bottom left. rotationsVinkel holds the last turn's
    // 90, not a sum of 180, and the mirror leaves it alone.
    void aMirrorLeavesTheLastTurnsAngle() {
        showing("a.png", {640, 480});
        trigger("aDrejMedUret");
        trigger("aDrejMedUret");
        trigger("aSpejlvendV");
        QCOMPARE(bilform->rotationsVinkel, 90.0f);
        QCOMPARE(shownPicture().size(), QSize(640, 480));
        QCOMPARE(markedCorner(shownPicture()), "bottom left");
    }

    void editingIsOffWhileTheSlideshowIsOn() {
        showing("a.png", {64, 48});
        trigger("aDrejMedUret");
        const QStringList names = {"aDrejMedUret",  "aDrejModUret", "aSpejlvendL", "aSpejlvendV", "aReguSize",
                                   "aRoterBillede", "aGem",         "aGemSom",     "aReload",     "aRedigerBillede"};
        for (const QString& name : names)
            QVERIFY2(action(qPrintable(name))->isEnabled(), qPrintable(name));
        // timerOn is the slideshow switch that the actions check.
        mainform->timerOn = true;
        idle();
        for (const QString& name : names)
            QVERIFY2(!action(qPrintable(name))->isEnabled(), qPrintable(name));
        // The dialog that was open already refuses to turn, and still restores.
        turnBy("90");
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].lines, slideshowOn);
        // The picture is still the one turned before the slideshow started, 48 × 64.
        QCOMPARE(shownPicture().size(), QSize(48, 64));
        // whButton still brings back the file's picture and clears the change mark.
        roterform->whButton->click();
        QCOMPARE(shownPicture().size(), QSize(64, 48));
        QVERIFY(!bilform->imageForandret);
    }

    // Integers from -360 to 360 inclusive turn the picture, leading zeros allowed, and 0, 360 and
    // -360 keep 64 × 48. Text that fails the character check, or an integer out of range, gets the
    // angle rule. Digits and minus signs that form no integer ("-", "--5", "3-4") pass the check
    // but fail conversion, giving the standard report.
    void anglesTypedIntoTheDialog_data() {
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QStringList>("lines");  // empty: turned
        QTest::addColumn<QSize>("size");
        QTest::newRow("-90") << "-90" << QStringList() << QSize(48, 64);
        QTest::newRow("0") << "0" << QStringList() << QSize(64, 48);
        QTest::newRow("360") << "360" << QStringList() << QSize(64, 48);
        QTest::newRow("-360") << "-360" << QStringList() << QSize(64, 48);
        QTest::newRow("leading zeros") << "0090" << QStringList() << QSize(48, 64);
        QTest::newRow("361") << "361" << angleRule << QSize(64, 48);
        QTest::newRow("-361") << "-361" << angleRule << QSize(64, 48);
        QTest::newRow("9999") << "9999" << angleRule << QSize(64, 48);
        QTest::newRow("empty") << "" << angleRule << QSize(64, 48);
        QTest::newRow("plus") << "+90" << angleRule << QSize(64, 48);
        QTest::newRow("comma") << "4,5" << angleRule << QSize(64, 48);
        QTest::newRow("full stop") << "4.5" << angleRule << QSize(64, 48);
        QTest::newRow("blank") << "9 0" << angleRule << QSize(64, 48);
        QTest::newRow("lone minus") << "-" << standardFailure << QSize(64, 48);
        QTest::newRow("two minus signs") << "--5" << standardFailure << QSize(64, 48);
        QTest::newRow("minus between digits") << "3-4" << standardFailure << QSize(64, 48);
    }
    void anglesTypedIntoTheDialog() {
        QFETCH(QString, angle);
        QFETCH(QStringList, lines);
        QFETCH(QSize, size);
        showing("a.png", {64, 48});
        // Set to 7 so that a refusal shows rotationsVinkel untouched and a turn shows it replaced
        // by the typed value.
        bilform->rotationsVinkel = 7;
        const bool turned = lines.isEmpty();
        // roterBilledVinkel returns whether it turned the picture.
        QCOMPARE(bilform->roterBilledVinkel(angle), turned);
        QCOMPARE(shownPicture().size(), size);
        QCOMPARE(bilform->imageForandret, turned);
        QCOMPARE(bilform->rotationsVinkel, turned ? angle.toFloat() : 7.0f);
        QCOMPARE(shown().size(), turned ? 0 : 1);
        if (!turned)
            QCOMPARE(shown()[0].lines, lines);
    }

    // A 45° turn of 100 × 100 needs a bounding box of 100 × (cos 45° + sin 45°) ≈ 141.4, so 141 ×
    // 141. The second turn applies to that grown picture, 141 × 1.414 ≈ 199.4, so 199.
    // rotationsVinkel then holds 45, the last turn, not 90.
    void aTurnOf45TwiceGrowsThePictureEachTime() {
        showing("a.png", {100, 100});
        turnBy("45");
        QCOMPARE(shownPicture().size(), QSize(141, 141));
        turnBy("45");
        QCOMPARE(shownPicture().size(), QSize(199, 199));
        QCOMPARE(bilform->rotationsVinkel, 45.0f);
        // The corners of a free turn are transparent.
        QCOMPARE(qAlpha(shownPicture().pixel(0, 0)), 0);
    }

    void theDialogsFirstPlaceIsBesideTheMainWindow_data() {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("rotate") << "roterform";
        QTest::newRow("resize") << "sizeform";
    }
    void theDialogsFirstPlaceIsBesideTheMainWindow() {
        QFETCH(QString, dialog);
        root->start();
        QWidget* window = dialog == "roterform" ? static_cast<QWidget*>(roterform) : sizeform;
        // The main window's place, frame included.
        const QRect main = framework::outerGeometry(mainform);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // On a first show the dialog's outer top left sits at the main window's top left plus the
        // main window's width and 220 across, and 300 down.
        QTRY_COMPARE(framework::outerGeometry(window).topLeft(), main.topLeft() + QPoint(main.width() + 220, 300));
        // Closing keeps the place in the position file.
        const QPoint place = framework::outerGeometry(window).topLeft();
        if (window == roterform) {
            window->close();
        } else {
            // The resize dialog is modal: it closes only as a modal show ends.
            window->hide();
            // With recording on, this trigger's modal show returns at once, and the end of that
            // show stores the place.
            trigger("aReguSize");
        }
        QVERIFY(window->isHidden());
        // The place file holds x and y, each followed by CR LF, in Latin-1.
        const QString file = root->options() + (dialog == "roterform" ? "/RoterForm.txt" : "/SizeForm.txt");
        QCOMPARE(fixture::readFile(file), QString("%1\r\n%2\r\n").arg(place.x()).arg(place.y()).toLatin1());
    }

    // A file with a leading UTF-8 byte order mark still gives its place. A place off every screen
    // is replaced by the centre of the primary screen. A single line, or a word where a number
    // belongs, falls back to the first-show place beside the main window.
    void theRotateDialogComesBackWhereItWas_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("place");
        QTest::newRow("kept") << QByteArray(
                                     "\xEF\xBB\xBF"
                                     "120\r\n80\r\n")
                              << "kept";
        QTest::newRow("off every screen") << QByteArray("9000\r\n-9000\r\n") << "centred";
        QTest::newRow("damaged") << QByteArray("120\r\n") << "beside";
        QTest::newRow("no number") << QByteArray("venstre\r\n80\r\n") << "beside";
    }
    void theRotateDialogComesBackWhereItWas() {
        QFETCH(QByteArray, file);
        QFETCH(QString, place);
        fixture::writeFile(root->options() + "/RoterForm.txt", file);
        root->start();
        roterform->show();
        QVERIFY(QTest::qWaitForWindowExposed(roterform));
        const QRect main = framework::outerGeometry(mainform);
        const QRect screen = framework::primaryScreenArea();
        const QRect outer = framework::outerGeometry(roterform);
        // The centre is the screen's top left plus half the space the dialog's outer size leaves
        // in each direction.
        const QPoint centred =
            screen.topLeft() + QPoint(screen.width() - outer.width(), screen.height() - outer.height()) / 2;
        const QPoint expected = place == "kept"      ? QPoint(120, 80)
                                : place == "centred" ? centred
                                                     : main.topLeft() + QPoint(main.width() + 220, 300);
        // Centred by the size the dialog has before the window system frames it.
        QTRY_VERIFY((framework::outerGeometry(roterform).topLeft() - expected).manhattanLength() <= 4);
    }

    void theRotateDialogFollowsThePictureAndOpensItsFolder() {
        const QString path = showing("a.png", {64, 48});
        // The dialog's name field follows the shown picture.
        QCOMPARE(roterform->filnavnEdit->text(), path);
        QStringList launched;
        // The launcher records each call and returns 42, a result the rediger rows treat as
        // started.
        platform::setLauncher([&](const QString& verb, const QString& target) {
            launched << verb + " " + target;
            return 42;
        });
        // The first click opens the picture's folder.
        roterform->visMappeButton->click();
        roterform->filnavnEdit->setText(root->at("findes ikke.png"));
        // With a file that does not exist, the click launches nothing and shows no box.
        roterform->visMappeButton->click();
        QCOMPARE(launched, QStringList({"open " + pictures()}));
        QVERIFY(shown().isEmpty());
        // Each activation takes the picture shown again.
        roterform->FormActivate();
        QCOMPARE(roterform->filnavnEdit->text(), path);
    }

    void theRotateDialogShowsWithoutWaiting() {
        showing("a.png", {64, 48});
        trigger("aRoterBillede");
        QVERIFY(roterform->isVisible());
        // The rotate dialog is not modal, so triggering it does not block.
        QVERIFY(!roterform->isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // Button2 hides the dialog and writes its place file.
        roterform->Button2->click();
        QVERIFY(roterform->isHidden());
        QVERIFY(QFile::exists(root->options() + "/RoterForm.txt"));
    }

    // Rows trace the linked fields. 800 × 600 at width 400 gives height 400 × 600 / 800 = 300 and
    // percent 50; 640 × 480 at width 100 gives height 75 and percent 15,625. Halves round to even:
    // 640 × 427 at width 320 gives 213.5 → 214, 640 × 425 gives 212.5 → 212, and 50 % of 801 × 601
    // gives 400.5 → 400 and 300.5 → 300. A third is written to 15 significant digits.
    void resizeCalculations_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QString>("field");  // nw, nh or procent
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("fields");  // nwEdit, nhEdit and procentEdit after the click
        QTest::addColumn<QSize>("scaled");        // after "Udfør"; empty when not pressed
        const QSize none;
        QTest::newRow("800 x 600, width 400") << QSize(800, 600) << "nw"
                                              << "400" << QStringList{"400", "300", "50"} << none;
        QTest::newRow("800 x 600, height 150") << QSize(800, 600) << "nh"
                                               << "150" << QStringList{"200", "150", "25"} << none;
        QTest::newRow("640 x 480, width 100") << QSize(640, 480) << "nw"
                                              << "100" << QStringList{"100", "75", "15,625"} << none;
        QTest::newRow("600 x 450, width 200")
            << QSize(600, 450) << "nw"
            << "200" << QStringList{"200", "150", "33,3333333333333"} << QSize(200, 150);
        QTest::newRow("640 x 427: 213.5 to even") << QSize(640, 427) << "nw"
                                                  << "320" << QStringList{"320", "214", "50"} << QSize(320, 214);
        QTest::newRow("640 x 425: 212.5 to even") << QSize(640, 425) << "nw"
                                                  << "320" << QStringList{"320", "212", "50"} << QSize(320, 212);
        QTest::newRow("801 x 601 at 50") << QSize(801, 601) << "procent"
                                         << "50" << QStringList{"400", "300", "50"} << QSize(400, 300);
        QTest::newRow("leading zero") << QSize(800, 600) << "nw"
                                      << "0400" << QStringList{"400", "300", "50"} << none;
        QTest::newRow("62,5 percent") << QSize(800, 600) << "procent"
                                      << "62,5" << QStringList{"500", "375", "62,5"} << QSize(500, 375);
    }
    void resizeCalculations() {
        QFETCH(QSize, picture);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, fields);
        QFETCH(QSize, scaled);
        showing("a.png", picture);
        click(field, typed);
        QCOMPARE(QStringList({sizeform->nwEdit->text(), sizeform->nhEdit->text(), sizeform->procentEdit->text()}),
                 fields);
        // Only pButton applies a size; the width and height buttons only fill the fields.
        if (scaled.isValid()) {
            if (field != "procent")
                sizeform->pButton->click();
            QCOMPARE(shownPicture().size(), scaled);
            // redigeret marks that the dialog has applied a size.
            QVERIFY(sizeform->redigeret);
        } else {
            // Without applying, the picture keeps its size.
            QCOMPARE(shownPicture().size(), picture);
        }
        QVERIFY(shown().isEmpty());
    }

    // A minus sign or a comma in the width or height breaks the integer rule. A number too large
    // to convert passes the character check but fails conversion, giving the standard report. The
    // percentage takes commas only, so "62.5" is refused, while "1,,5" and "," pass the check and
    // then fail conversion.
    void resizeRefusals_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("negative width") << "nw"
                                        << "-400" << widthRule;
        QTest::newRow("width with decimals") << "nw"
                                             << "400,5" << widthRule;
        QTest::newRow("empty width") << "nw"
                                     << "" << widthRule;
        QTest::newRow("negative height") << "nh"
                                         << "-400" << heightRule;
        QTest::newRow("empty height") << "nh"
                                      << "" << heightRule;
        QTest::newRow("width too large") << "nw"
                                         << "99999999999" << standardFailure;
        QTest::newRow("full stop") << "procent"
                                   << "62.5" << percentRule;
        QTest::newRow("empty percentage") << "procent"
                                          << "" << percentRule;
        QTest::newRow("two commas") << "procent"
                                    << "1,,5" << standardFailure;
        QTest::newRow("lone comma") << "procent"
                                    << "," << standardFailure;
    }
    void resizeRefusals() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, lines);
        showing("a.png", {800, 600});
        click(field, typed);
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].lines, lines);
        QCOMPARE(shownPicture().size(), QSize(800, 600));
        // Nothing was applied.
        QVERIFY(!sizeform->redigeret);
    }

    void aFullStopLocaleWritesAPercentageThatApplyingRefuses() {
        // US English writes decimals with a full stop.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        showing("a.png", {640, 480});
        click("nw", "100");
        // The computed percentage follows the locale, 15.625, but the percentage check takes
        // commas only, so applying it is refused.
        QCOMPARE(sizeform->procentEdit->text(), "15.625");
        sizeform->pButton->click();
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].lines, percentRule);
        QCOMPARE(shownPicture().size(), QSize(640, 480));
    }

    void aResizeOverTheMemoryBudgetIsRefused() {
        showing("a.png", {800, 600});
        // Cleared first, so the test shows that the refusal does not set it.
        bilform->imageForandret = false;
        // 5000 % of 800 × 600 is 40000 × 30000. That is over the budget, so PictureTooLarge's
        // lines are shown and nothing changes.
        click("procent", "5000");
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].lines, framework::PictureTooLarge({40000, 30000}).lines());
        QCOMPARE(shownPicture().size(), QSize(800, 600));
        QVERIFY(!sizeform->redigeret);
        QVERIFY(!bilform->imageForandret);
    }

    // OK keeps the applied half size, 400 × 300, or 300 × 400 after a turn. Annuller brings back
    // the file's picture at 800 × 600, dropping the earlier turn too, and clears the change mark.
    void okKeepsAndCancelUndoesWhatApplyingScaled_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("turnedFirst");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("changed");
        QTest::newRow("OK") << int(framework::mrOk) << false << QSize(400, 300) << true;
        QTest::newRow("Annuller") << int(framework::mrCancel) << false << QSize(800, 600) << false;
        QTest::newRow("OK after a turn") << int(framework::mrOk) << true << QSize(300, 400) << true;
        QTest::newRow("Annuller after a turn: the file's picture")
            << int(framework::mrCancel) << true << QSize(800, 600) << false;
    }
    void okKeepsAndCancelUndoesWhatApplyingScaled() {
        QFETCH(int, answer);
        QFETCH(bool, turnedFirst);
        QFETCH(QSize, size);
        QFETCH(bool, changed);
        showing("a.png", {800, 600});
        if (turnedFirst)
            trigger("aDrejMedUret");
        // answerNext sets how the next modal show ends, and actNext runs inside that show.
        framework::modalTest::answerNext(answer);
        framework::modalTest::actNext([this, turnedFirst] {
            // The dialog opens with the picture's current size, swapped after a turn, and with 100
            // percent.
            QCOMPARE(sizeform->wEdit->text(), turnedFirst ? "600" : "800");
            QCOMPARE(sizeform->hEdit->text(), turnedFirst ? "800" : "600");
            QCOMPARE(sizeform->procentEdit->text(), "100");
            click("procent", "50");
        });
        trigger("aReguSize");
        QCOMPARE(shown().size(), 1);
        // The one recorded show is the resize dialog.
        QCOMPARE(shown()[0].caption, "Tilpas størrelse");
        QCOMPARE(shownPicture().size(), size);
        QCOMPARE(bilform->imageForandret, changed);
        QCOMPARE(action("aGem")->isEnabled(), changed);
    }

    void okWithoutApplyingKeepsAnEarlierChange() {
        showing("a.png", {800, 600});
        trigger("aSpejlvendL");
        // OK with nothing applied keeps the earlier mirror as the change.
        framework::modalTest::answerNext(framework::mrOk);
        trigger("aReguSize");
        QVERIFY(bilform->imageForandret);
        QCOMPARE(markedCorner(shownPicture()), "bottom left");
        // Esc or any other way out counts as Annuller; with nothing scaled nothing is reloaded.
        trigger("aReguSize");
        QCOMPARE(markedCorner(shownPicture()), "bottom left");
    }

    void restoreAndTakeTheShownScaleReloadThePicture() {
        showing("a.png", {800, 600});
        click("procent", "50");
        // whButton brings back the file's picture and resets the fields: 100 percent, with width
        // and height empty.
        sizeform->whButton->click();
        QCOMPARE(shownPicture().size(), QSize(800, 600));
        QCOMPARE(sizeform->procentEdit->text(), "100");
        QVERIFY(sizeform->nwEdit->text().isEmpty() && sizeform->nhEdit->text().isEmpty());
        // The view is set to draw at 0.88.
        bilform->Image->setBitmapScale(0.88);
        click("procent", "50");
        // hentButton puts the view's scale into the percentage as 88 and reloads the picture,
        // undoing the 50 % just applied.
        sizeform->hentButton->click();
        QCOMPARE(sizeform->procentEdit->text(), "88");
        QCOMPARE(shownPicture().size(), QSize(800, 600));
    }

    // QImageReader finds the format from the saved file's content, so each row checks the bytes
    // written, not just the name; an upper-case .JPG must still give JPEG.
    void gemWritesTheTurnedPictureAtFullSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << "foto.png" << QByteArray("png");
        QTest::newRow("jpeg") << "foto.JPG" << QByteArray("jpeg");
        QTest::newRow("bmp") << "foto.bmp" << QByteArray("bmp");
        QTest::newRow("tiff") << "foto.tif" << QByteArray("tiff");
    }
    void gemWritesTheTurnedPictureAtFullSize() {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        const QString path = showing(name, {640, 480});
        trigger("aDrejMedUret");
        QVERIFY(action("aGem")->isEnabled());
        trigger("aGem");
        // A good save shows no box, clears the change mark and disables aGem.
        QVERIFY(shown().isEmpty());
        QVERIFY(!bilform->imageForandret);
        QVERIFY(!action("aGem")->isEnabled());
        QImageReader reader(path);
        QCOMPARE(reader.format(), format);
        const QImage saved = framework::loadPicture(path);
        // Saved at full size and turned: 480 × 640, with the mark at the top right.
        QCOMPARE(saved.size(), QSize(480, 640));
        QCOMPARE(markedCorner(saved), "top right");
        // Stepping away and back shows it turned.
        bilform->LoadBillede(0);
        QCOMPARE(shownPicture().size(), QSize(480, 640));
    }

    void gemKeepsTheJpegQuality() {
        // Written at quality 70 first; the save must keep that quality, read back from the file.
        const QString path = showing("foto.jpg", {64, 48}, 70);
        trigger("aSpejlvendV");
        trigger("aGem");
        QCOMPARE(framework::jpegQuality(path), std::optional<int>(70));
    }

    void aFailedGemLeavesTheOldFileAndTheChange() {
        const QString path = showing("foto.png", {64, 48});
        const QByteArray before = fixture::readFile(path);
        trigger("aDrejMedUret");
        // The folder loses its write permission, so no file can be made or replaced in it.
        QFile::setPermissions(pictures(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        {
            // Held only for the save; its scope ends before the permissions are restored.
            fixture::AsOrdinaryUser user;
            trigger("aGem");
        }
        // Write permission comes back so the folder can be cleaned up.
        QFile::setPermissions(pictures(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(fixture::readFile(path), before);
        // The listing, hidden files included, shows no leftover file beside the picture.
        QCOMPARE(QDir(pictures()).entryList(QDir::Files | QDir::Hidden), QStringList({"foto.png"}));
        QVERIFY(bilform->imageForandret);
        QVERIFY(action("aGem")->isEnabled());
        // The failure's own text, not the standard report.
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].lines, QStringList({QStringLiteral("Filen foto.png kan ikke gemmes: adgang nægtet.")}));
    }

    void gemOfAFormatThatCannotBeWrittenSaysSo() {
        // A picture named .gif: it reads whatever its name, but no encoder writes GIF.
        const QString path = showing("dyr.png", {64, 48});
        const QString gif = pictures() + "/dyr.gif";
        // The file keeps its PNG content under a .gif name, and the list is reloaded so the viewer
        // finds it.
        QFile::rename(path, gif);
        bilform->LoadFilliste(pictures());
        bilform->LoadBillede(0);
        const QByteArray before = fixture::readFile(gif);
        trigger("aDrejMedUret");
        trigger("aGem");
        QCOMPARE(shown().size(), 1);
        // For Gem the box holds CannotWriteFormat's lines joined into one line, whereas Gem Som
        // shows them as separate lines.
        QCOMPARE(shown()[0].lines, QStringList({framework::CannotWriteFormat(gif).lines().join('\n')}));
        QCOMPARE(fixture::readFile(gif), before);
        QVERIFY(bilform->imageForandret);
    }

    void gemSomWritesTheChosenFormat() {
        const QString path = showing("foto.jpg", {64, 48});
        const QByteArray before = fixture::readFile(path);
        trigger("aDrejMedUret");
        const QString target = root->at("andet/ny.png");
        QDir().mkpath(root->at("andet"));
        // chooseFileNext answers the next save dialog with this target.
        framework::modalTest::chooseFileNext(target);
        trigger("aGemSom");
        // The dialog was opened proposing the picture's own path.
        QCOMPARE(framework::modalTest::proposedFiles(), QStringList({path}));
        // The chosen name decides the format, PNG, not the source's JPEG.
        QCOMPARE(QImageReader(target).format(), QByteArray("png"));
        QCOMPARE(framework::loadPicture(target).size(), QSize(48, 64));
        // Nothing else changes: the old name, its file and the change mark stay.
        QCOMPARE(fixture::readFile(path), before);
        // theFilename still names the JPEG.
        QCOMPARE(bilform->theFilename, path);
        QVERIFY(bilform->imageForandret);
        QVERIFY(action("aGem")->isEnabled());
        QVERIFY(shown().isEmpty());
    }

    void gemSomCancelledOrToAFormatThatCannotBeWritten() {
        showing("foto.png", {64, 48});
        // With no file chosen, the dialog counts as cancelled: no box and nothing written.
        trigger("aGemSom");
        QVERIFY(shown().isEmpty());
        const QString gif = root->at("ny.gif");
        framework::modalTest::chooseFileNext(gif);
        trigger("aGemSom");
        // A name whose format no encoder writes is refused before any file is made.
        QVERIFY(!QFile::exists(gif));
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].lines, framework::CannotWriteFormat(gif).lines());
    }

    // An answer of 0 means no question is expected. Choosing the picture's own file or a new name
    // is accepted at once, while another existing file brings a question whose answer decides.
    void theSaveDialogAsksBeforeReplacingAnotherFile_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("answer");  // to the question; 0: none asked
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the picture's own file") << "foto.png" << 0 << true;
        QTest::newRow("a new name") << "ny.png" << 0 << true;
        QTest::newRow("another file, kept") << "andet.png" << int(QMessageBox::No) << false;
        QTest::newRow("another file, replaced") << "andet.png" << int(QMessageBox::Yes) << true;
    }
    void theSaveDialogAsksBeforeReplacingAnotherFile() {
        QFETCH(QString, chosen);
        QFETCH(int, answer);
        QFETCH(bool, accepted);
        // Both files exist, so andet.png is an existing file other than the picture's own.
        for (const char* name : {"foto.png", "andet.png"})
            fixture::writePicture(root->at(name), {4, 4});
        // The second argument names the picture's own file, which may be replaced without asking.
        framework::SaveFileDialog dialog(nullptr, root->at("foto.png"));
        dialog.setDirectory(root->path());
        dialog.selectFile(chosen);
        QString asked;
        // The question runs its own modal loop inside accept, so a timer firing every 10 ms looks
        // for the active message box and clicks the row's button.
        QTimer answering;
        connect(&answering, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = box->text();
                // answer holds a QMessageBox::StandardButton value stored as an int.
                box->button(QMessageBox::StandardButton(answer))->click();
            }
        });
        answering.start(10);
        dialog.accept();
        // The result is Accepted only if accept went through.
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(asked.isEmpty(), answer == 0);
        if (answer)
            QVERIFY2(asked.contains("andet.png"), qPrintable(asked));
    }

    // Reload reads the file again: original size, angle 0 and nothing to save.
    void reloadDropsTheChange() {
        showing("a.png", {64, 48});
        trigger("aDrejMedUret");
        trigger("aReload");
        QCOMPARE(shownPicture().size(), QSize(64, 48));
        QCOMPARE(bilform->rotationsVinkel, 0.0f);
        QVERIFY(!action("aGem")->isEnabled());
    }

    // 42 and 33 count as started and show no box. Each result of 32 or below has its own reason
    // lines, with 4 and 12 sharing one text, and 27's text ends without a full stop.
    void redigerReportsWhyTheEditorDidNotStart_data() {
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("reason");  // empty: no box
        QTest::newRow("started") << 42 << QStringList();
        QTest::newRow("33") << 33 << QStringList();
        QTest::newRow("no application") << 31
                                        << QStringList{"Der er ikke associeret noget program til givne filefternavn.",
                                                       "Der er muligvist valgt: For redigering.",
                                                       "Der skal muligvist vælges: For kørsel."};
        QTest::newRow("file missing") << 2 << QStringList{"Den specificerede fil blev ikke fundet."};
        QTest::newRow("32") << 32 << QStringList{"Det specificerede \"dynamic-link library (DLL)\" blev ikke fundet."};
        QTest::newRow("4") << 4 << QStringList{"Meningsløs operation eller ukendt fejl."};
        QTest::newRow("12") << 12 << QStringList{"Meningsløs operation eller ukendt fejl."};
        QTest::newRow("0") << 0 << QStringList{"Operationssystemet er løbet tør for hukommelse eller resourcer."};
        QTest::newRow("27, no full stop") << 27 << QStringList{"Filnavnsassociatonen er ukomplet eller invalid"};
    }
    void redigerReportsWhyTheEditorDidNotStart() {
        QFETCH(int, result);
        QFETCH(QStringList, reason);
        const QString path = showing("a.png", {64, 48});
        QStringList launched;
        // The launcher records the verb and file and returns the row's result.
        platform::setLauncher([&](const QString& verb, const QString& file) {
            launched << verb + " " + file;
            return result;
        });
        trigger("aRedigerBillede");
        // rediger asks to edit the shown file's path.
        QCOMPARE(launched, QStringList({"edit " + path}));
        // ErrorNumber keeps the launcher's result.
        QCOMPARE(bilform->ErrorNumber, result);
        if (reason.isEmpty()) {
            QVERIFY(shown().isEmpty());
            return;
        }
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].lines, QStringList{"Fejlinformation:"} + reason);
        // The box is one header line plus the reasons, at 17 each on a base of 100: three reasons
        // give 17 × 4 + 100 = 168, the same as a four-line information box.
        QCOMPARE(shown()[0].height, 17 * (1 + reason.size()) + 100);
    }

    void redigerNeedsAnExistingFile() {
        const QString path = showing("a.png", {64, 48});
        // aRedigerBillede needs theFilename to name an existing file; idle re-evaluates that after
        // each change.
        QVERIFY(action("aRedigerBillede")->isEnabled());
        QFile::remove(path);
        idle();
        QVERIFY(!action("aRedigerBillede")->isEnabled());
        bilform->theFilename.clear();
        idle();
        QVERIFY(!action("aRedigerBillede")->isEnabled());
    }

    // Results of shellEdit through the menu that Desktop builds. JPEG reaches the editor (42).
    // PNG's only handler is this program, which is never used, so it gives the same 31 as BMP,
    // which has no handler. A missing file gives 2 and a missing folder 3.
    void theDesktopsEditorStartsButNeverThisProgram_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("result");
        QTest::newRow("an editor for JPEG") << "foto.jpg" << 42;
        QTest::newRow("only this program for PNG") << "foto.png" << 31;
        QTest::newRow("nothing for BMP") << "foto.bmp" << 31;
        QTest::newRow("a missing file") << "findes ikke.jpg" << 2;
        QTest::newRow("a missing folder") << "findes/ikke.jpg" << 3;
    }
    void theDesktopsEditorStartsButNeverThisProgram() {
        QFETCH(QString, name);
        QFETCH(int, result);
        // Removed first so that a leftover from an earlier row cannot pass.
        QFile::remove(desktop.edited());
        for (const char* picture : {"foto.jpg", "foto.png", "foto.bmp"})
            fixture::writePicture(root->at(picture), {4, 4});
        const QString path = root->at(name);
        QCOMPARE(platform::shellEdit(path), result);
        // Above 32 the editor was launched; it runs on its own, so the file is polled for.
        if (result > 32)
            QTRY_COMPARE(fixture::readFile(desktop.edited()), QFile::encodeName(path));
        // The script named like this program must never have run.
        QVERIFY(!QFile::exists(desktop.dir.filePath("viewer-started")));
    }

    void fourQuarterTurnsSavedOneByOneGiveTheScanBack() {
        // A JPEG written with no tags.
        const QString path = showingBytes("foto.jpg", photos::jpegWith(photos::marked({64, 48}), {}));
        const QByteArray original = fixture::readFile(path);
        for (int turn = 1; turn <= 4; ++turn) {
            trigger("aDrejMedUret");
            trigger("aGem");
            // scanOf compares the compressed picture data. After one to three saved quarter turns
            // it differs from the original; after the fourth it equals the original exactly.
            QCOMPARE(photos::scanOf(fixture::readFile(path)) == photos::scanOf(original), turn == 4);
            // Reloads so that the next turn starts from the saved file.
            bilform->LoadBillede(0);
        }
        // The mark is back at the top left.
        QCOMPARE(photos::markAt(shownPicture()), QPoint(0, 0));
    }

    void gemSomToAJpegNameMovesTheDataLosslessly() {
        const QString path = showingBytes("foto.jpg", photos::jpegWith(photos::marked({64, 48}), {}));
        trigger("aDrejModUret");
        trigger("aSpejlvendL");
        const QString target = root->at("ny.jpeg");
        framework::modalTest::chooseFileNext(target);
        trigger("aGemSom");
        // The expected bytes apply the same two changes to the original, in the order triggered:
        // an anticlockwise quarter turn, then a top-to-bottom mirror. The Gem Som target's scan
        // must equal them.
        const auto expected = framework::losslesslyTurned(
            fixture::readFile(path),
            framework::Orientation::turn(-1).then(framework::Orientation::mirror(framework::Mirror::topToBottom)));
        QCOMPARE(photos::scanOf(fixture::readFile(target)), photos::scanOf(*expected));
    }

    void aCameraPhotoKeepsItsTagsThroughEveryChange_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QSize>("saved");
        QTest::newRow("a quarter turn") << "aDrejMedUret" << QSize(48, 64);
        QTest::newRow("a mirror") << "aSpejlvendV" << QSize(64, 48);
        // The free 3° turn's saved size comes from turnedSize.
        QTest::newRow("3 degrees") << "3" << framework::turnedSize({64, 48}, 3);
        QTest::newRow("half the size") << "50" << QSize(32, 24);
    }
    void aCameraPhotoKeepsItsTagsThroughEveryChange() {
        QFETCH(QString, change);
        QFETCH(QSize, saved);
        const QString path =
            showingBytes("foto.jpg", photos::jpegWith(photos::marked({64, 48}), photos::cameraTags({64, 48}), true));
        // Names starting with 'a' are actions; "3" is typed into the rotate dialog; anything else
        // is a percentage applied through the resize dialog, which is answered OK.
        if (change.startsWith('a')) {
            trigger(qPrintable(change));
        } else if (change == "3") {
            turnBy(change);
        } else {
            framework::modalTest::answerNext(framework::mrOk);
            framework::modalTest::actNext([this, change] { click("procent", change); });
            trigger("aReguSize");
        }
        trigger("aGem");
        // At most one box: the resize dialog's recorded show.
        QVERIFY(shown().size() <= 1);  // the resize dialog
        const photos::Tags tags = photos::tagsOf(path);
        // The capture tags stay, Orientation becomes 1, the pixel dimension tags follow the saved
        // size and the thumbnail is dropped.
        QCOMPARE(tags.value("Exif.Photo.DateTimeOriginal"), "2023:07:14 12:30:00");
        QCOMPARE(tags.value("Exif.Image.Make"), "Kamerafabrik");
        QCOMPARE(tags.value("Exif.Image.Orientation"), "1");
        QCOMPARE(tags.value("Exif.Photo.PixelXDimension"), QString::number(saved.width()));
        QCOMPARE(tags.value("Exif.Photo.PixelYDimension"), QString::number(saved.height()));
        QCOMPARE(tags.value("thumbnail"), "");
        QCOMPARE(framework::loadPicture(path).size(), saved);
    }

    void aPhotoStoredOnItsSideIsSavedUpright() {
        // Stored lying on its side; tag 6 says a clockwise quarter turn makes it upright.
        const QImage upright = photos::marked({48, 64});
        // The stored picture is the upright one turned anticlockwise, tagged with Orientation 6.
        const QString path = showingBytes(
            "foto.jpg", photos::jpegWith(framework::turned(upright, -90), {{"Exif.Image.Orientation", "6"}}));
        // The viewer applies the tag, so the picture shows upright at 48 × 64 with the mark at the
        // top left.
        QCOMPARE(shownPicture().size(), QSize(48, 64));
        QCOMPARE(photos::markAt(shownPicture()), QPoint(0, 0));
        trigger("aDrejModUret");
        trigger("aGem");
        QCOMPARE(photos::tagsOf(path).value("Exif.Image.Orientation"), "1");
        QImageReader raw(path);
        // Reading without auto-transform gives the stored pixels as they are, ignoring the
        // Orientation tag.
        raw.setAutoTransform(false);
        const QImage stored = raw.read();
        // The upright picture turned anticlockwise is stored as is: 64 × 48, with the mark moved
        // from the top left to the bottom left.
        QCOMPARE(stored.size(), QSize(64, 48));
        QCOMPARE(photos::markAt(stored), QPoint(0, 40));
    }

    // This program is recognised by its desktop file name whatever the executable, by an
    // executable named like it in any folder, or by the running program's own path with no id.
    // Another application's id and executable are not.
    void thisProgramIsKnownByItsNameOrDesktopFile_data() {
        QTest::addColumn<QString>("appId");
        QTest::addColumn<QString>("executable");
        QTest::addColumn<bool>("isThis");
        QTest::newRow("its desktop file") << "kolibra.desktop"
                                          << "/opt/x/run" << true;
        QTest::newRow("its program") << "billeder.desktop"
                                     << "/usr/local/bin/kolibra" << true;
        QTest::newRow("the running program") << "" << QCoreApplication::applicationFilePath() << true;
        QTest::newRow("an editor") << "org.gimp.GIMP.desktop"
                                   << "gimp-2.10" << false;
    }
    void thisProgramIsKnownByItsNameOrDesktopFile() {
        QFETCH(QString, appId);
        QFETCH(QString, executable);
        QFETCH(bool, isThis);
        QCOMPARE(platform::isThisProgram(appId, executable), isThis);
    }
};

KOLIBRA_TEST_MAIN(TestEditing)
#include "test_editing.moc"
