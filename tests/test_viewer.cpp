/*
 * Tests the picture viewer window through its visible state: scanning a folder into a picture
 * list, loading pictures by index with fitting, failures and the messages they raise, window
 * placement, background colours, closing, and the actions and popup menu. Each test gets a fresh
 * fixture::Root in init and drops it in cleanup, so no windows or folders carry over between
 * tests. Most tests call root->start() first, then write files into folders from the fixture, scan
 * them with LoadFilliste or LoadFillisteAll, and only then call LoadBillede, which reads from the
 * list the scan left. Messages shown to the user are collected and read back through shown().
 */
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "editing/roterUnit.h"
#include "framework/imageview.h"
#include "framework/numbers.h"
#include "framework/timer.h"
#include "framework/widgets.h"
#include "platform/platform.h"
#include "shell/main.h"
#include "support/fixture.h"
#include "viewer/bilUnit.h"

using framework::modalTest::shown;

namespace {

// The two lines of the generic failure message; failing loads append a third line naming the file.
const QStringList standardFailure = {"Vi beklager!", "Der opstod en ukendt fejl."};
// The message lines for a folder that does not exist; a missing folder gets these, an unreadable
// one gets standardFailure.
const QStringList folderNotFound = {"Der opstod en fejl!", "Mappen blev ikke fundet."};

// Converts to one fixed format so pixel() comparisons do not depend on the format the decoder or
// the view produced.
QImage pixels(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); }

}  // namespace

// The fixture is recreated for every test function, so each test starts with new windows and an
// empty folder tree.
class TestViewer : public QObject {
    Q_OBJECT
    std::unique_ptr<fixture::Root> root;

    // Paths handed out by the fixture; a name may hold slashes, as in "a/1.png", to address a file
    // inside a subfolder.
    QString folder(const QString& name) { return root->at(name); }

    // A folder of pictures of the given sizes, named 1.png, 2.png, ...; returns it scanned.
    QString scanned(const QList<QSize>& sizes) {
        // The folder name is fixed, so a test may call this only once per fixture.
        const QString pictures = folder("billeder");
        for (int i = 0; i < sizes.size(); ++i)
            fixture::writePicture(pictures + QString("/%1.png").arg(i + 1), sizes[i]);
        // The path is passed without a trailing slash, so listed names come back as folder + "/" +
        // name.
        bilform->LoadFilliste(pictures);
        return pictures;
    }

    // The windows built with a start folder of two pictures; settings may be changed before the
    // viewer is created.
    QString startWithTwoPictures(const std::function<void()>& settings) {
        // The pictures must exist before root->start, because the viewer scans mainform->Dir while
        // it is being created.
        const QString f = folder("start");
        fixture::writePicture(f + "/1.png", {30, 20});
        fixture::writePicture(f + "/2.png", {30, 20});
        // The callback runs for each window as it is built; only the main window's turn is used,
        // so Dir and the extra settings are in place before the viewer reads them.
        root->start([&](QWidget* window) {
            if (window != mainform)
                return;
            mainform->Dir = f;
            settings();
        });
        return f;
    }

    // The main window's stored viewer size is set first, since the first show sizes the viewer
    // from it.
    void showWithView(QSize view) {
        mainform->bilW = 900;
        mainform->bilH = 600;
        bilform->show();
        QVERIFY(QTest::qWaitForWindowExposed(bilform));
        QTRY_VERIFY(bilform->Image->visibleSize().isValid());
        // Resizing by the gap between the wanted and the current visible area makes the inner view
        // exactly the wanted size, whatever the frame and panels take up.
        bilform->resize(bilform->size() + view - bilform->Image->visibleSize());
        QTRY_COMPARE(bilform->Image->visibleSize(), view);
    }

private Q_SLOTS:
    // The Danish locale makes number labels use a decimal comma, as in "0,800000011920929" below.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark)); }
    void init() { root = std::make_unique<fixture::Root>(); }
    void cleanup() { root.reset(); }

    void pictureNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("listed");
        for (const char* name : {"a.bmp", "a.jpg", "a.ico", "a.gif", "a.png", "a.jpeg", "a.tif", "a.tiff", "a.emf",
                                 "a.wmf", "Foto.JPG", "scan.TIFF", "b.JpEg", "x.y.png", ".png", "..gif"})
            QTest::newRow(name) << QString::fromUtf8(name) << true;
        // Rejected names show that the extension must match exactly, with nothing after it: no
        // trailing space, no zero-width space, no extra suffix. Extensions outside the list, such
        // as jpe and svg, are rejected too.
        for (const char* name :
             {"bild.jpe", "notes.txt", "jpg", "a.png.txt", "a.jpg ", "a.", "a.p ng", "a.svg", "a.İco", "a.JPG\u200b"})
            QTest::newRow(name) << QString::fromUtf8(name) << false;
    }
    void pictureNames() {
        QFETCH(QString, name);
        QFETCH(bool, listed);
        QCOMPARE(isPictureFile(name), listed);
    }

    // The scan keeps hidden files, drops non-pictures and a folder named like a picture, and sorts
    // so that 9 comes before 10 and case is ignored (b, F, s, t).
    void theScanListsPictureFilesInNaturalOrder() {
        root->start();
        const QString f = folder("ferie");
        for (const char* name : {"Foto.JPG", "scan.TIFF", "bild.jpe", "notes.txt", "jpg", ".skjult.png",
                                 "billede10.png", "billede9.png", "tegning.emf"})
            fixture::writeFile(f + "/" + QString::fromUtf8(name), "x");
        // A directory named like a picture must not be listed.
        QDir().mkpath(f + "/ferie.jpg");
        // A name that is no UTF-8 could not be opened by the name shown: it is left out.
        const QByteArray raw = QFile::encodeName(f) + "/caf\xE9.jpg";
        ::close(::open(raw.constData(), O_CREAT | O_WRONLY, 0644));

        // The trailing slash is kept as given, so every expected entry has a double slash.
        bilform->LoadFilliste(f + "/");
        ::unlink(raw.constData());
        const QStringList names = {".skjult.png", "billede9.png", "billede10.png",
                                   "Foto.JPG",    "scan.TIFF",    "tegning.emf"};
        QStringList expected;
        for (const QString& name : names)
            expected << f + "//" + name;
        QCOMPARE(bilform->FilListe, expected);
        // The count, the count label and the progress bar maximum all follow the list size.
        QCOMPARE(bilform->antalBilleder, 6);
        QCOMPARE(bilform->antalLabel->text(), QStringLiteral("6"));
        QCOMPARE(bilform->ProgressBar->maximum(), 6);
        QVERIFY(shown().isEmpty());
    }

    // LoadFillisteAll appends to the current list, and duplicates stay: a (2) + b (3) + a again
    // (2) gives 7, with b's first file at index 2 and a's second file last.
    void scanningAllAppendsAndCountsOn() {
        root->start();
        for (const char* name : {"a/1.png", "a/2.png", "b/1.png", "b/2.png", "b/3.png"})
            fixture::writeFile(folder(name), "x");
        bilform->LoadFilliste(folder("a"));
        bilform->LoadFillisteAll(folder("b"));
        bilform->LoadFillisteAll(folder("a"));
        QCOMPARE(bilform->FilListe.size(), 7);
        QCOMPARE(bilform->FilListe[2], folder("b") + "/1.png");
        QCOMPARE(bilform->FilListe[6], folder("a") + "/2.png");
        QCOMPARE(bilform->antalLabel->text(), QStringLiteral("7"));
        QCOMPARE(bilform->ProgressBar->maximum(), 7);
        // A plain LoadFilliste replaces the whole list and resets the count to the new folder's 3.
        bilform->LoadFilliste(folder("b"));
        QCOMPARE(bilform->FilListe.size(), 3);
        QCOMPARE(bilform->antalBilleder, 3);
        QCOMPARE(bilform->antalLabel->text(), QStringLiteral("3"));
    }

    void aMissingFolderOrAnEmptyPathLeavesTheList() {
        root->start();
        fixture::writeFile(folder("a/1.png"), "x");
        bilform->LoadFilliste(folder("a"));
        // An empty path returns quietly: no message, and the list stays.
        bilform->LoadFilliste(QString());
        bilform->LoadFillisteAll(QString());
        QVERIFY(shown().isEmpty());
        // Each call on a missing folder shows its own message, so two calls give two entries, and
        // the earlier list is kept.
        bilform->LoadFilliste(folder("findes ikke"));
        bilform->LoadFillisteAll(folder("findes ikke"));
        QCOMPARE(shown().size(), 2);
        QCOMPARE(shown()[0].lines, folderNotFound);
        QCOMPARE(shown()[1].lines, folderNotFound);
        QCOMPARE(bilform->FilListe, QStringList({folder("a") + "/1.png"}));
        QCOMPARE(bilform->antalLabel->text(), QStringLiteral("1"));
    }

    void anUnreadableFolderIsAFailure() {
        root->start();
        // The root is made traversable by others so that the folder inside can still be reached
        // when the scan runs as an ordinary user.
        QFile::setPermissions(root->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
        fixture::writeFile(folder("lukket/1.png"), "x");
        // Execute-only rights let the folder be entered but not listed, so the scan fails.
        QFile::setPermissions(folder("lukket"), QFile::ExeOwner | QFile::ExeOther);
        {
            // Only the scan runs inside this scope; permissions are restored right after it so the
            // folder can be listed and removed again.
            fixture::AsOrdinaryUser user;
            bilform->LoadFilliste(folder("lukket"));
        }
        QFile::setPermissions(folder("lukket"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].lines, standardFailure);
        // A failed scan leaves the list empty because nothing was listed before it.
        QVERIFY(bilform->FilListe.isEmpty());
    }

    void anEmptyFolderGivesAnEmptyList() {
        root->start();
        QDir().mkpath(folder("tom"));
        // A folder with only non-picture files counts as empty.
        fixture::writeFile(folder("tom/notes.txt"), "x");
        bilform->LoadFilliste(folder("tom"));
        QVERIFY(bilform->FilListe.isEmpty());
        QCOMPARE(bilform->antalLabel->text(), QStringLiteral("0"));
        QCOMPARE(bilform->ProgressBar->maximum(), 0);
        // Loading then changes nothing at all.
        bilform->rotationsVinkel = 90;
        bilform->imageForandret = true;
        bilform->LoadBillede(0);
        QCOMPARE(bilform->rotationsVinkel, 90.0f);
        QVERIFY(bilform->imageForandret);
        QCOMPARE(bilform->nummerLabel->text(), QStringLiteral("0"));
        QVERIFY(bilform->theFilename.isEmpty());
        QVERIFY(shown().isEmpty());
    }

    void theFitFactor_data() {
        QTest::addColumn<QSize>("view");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<float>("factor");
        QTest::newRow("width rule") << QSize(808, 408) << QSize(100, 50) << 8.0f;
        QTest::newRow("height rule") << QSize(808, 308) << QSize(100, 50) << 6.0f;
        // The rule is picked by comparing aspect ratios, not by taking the smaller factor: both
        // ratios are 2, so the width rule gives (200-8)/100 = 1.92 even though the height would
        // give (100-8)/50 = 1.84.
        QTest::newRow("tie takes the width") << QSize(200, 100) << QSize(100, 50) << 1.92f;
        // The view (808/408) is wider than the picture (4000/3000), so the height rule applies:
        // (408-8)/3000.
        QTest::newRow("shrinks") << QSize(808, 408) << QSize(4000, 3000) << float(400.0 / 3000);
        // Equal only in single precision: still a tie.
        QTest::newRow("single precision tie") << QSize(16777217, 16777216) << QSize(1, 1) << 16777209.0f;
        // Views narrower than the margin of 8 are not clamped: (5-8)/100 = -0.03.
        QTest::newRow("view below the margin") << QSize(5, 400) << QSize(100, 50) << -0.03f;
    }
    void theFitFactor() {
        QFETCH(QSize, view);
        QFETCH(QSize, picture);
        QFETCH(float, factor);
        QCOMPARE(fitFactor(view.width(), view.height(), picture.width(), picture.height()), factor);
    }

    void loadingFitsThePicture() {
        root->start();
        mainform->scaleBilleder = true;
        const QString f = scanned({{100, 50}, {700, 500}, {1, 1}});
        showWithView({808, 408});
        bilform->rotationsVinkel = 90;
        bilform->imageForandret = true;
        bilform->LoadBillede(0);
        // The view holds the picture at its own size and scales it on drawing; 100x50 in 808x408
        // gives the factor 8.
        QCOMPARE(bilform->Image->bitmap().size(), QSize(100, 50));
        QCOMPARE(bilform->Image->bitmapScale(), 8.0f);
        QCOMPARE(bilform->scaleLabel->text(), QStringLiteral("8"));
        QCOMPARE(bilform->w, 100);
        QCOMPARE(bilform->h, 50);
        // A successful load resets the rotation and clears imageForandret.
        QCOMPARE(bilform->rotationsVinkel, 0.0f);
        QVERIFY(!bilform->imageForandret);
        QCOMPARE(bilform->nummerLabel->text(), QStringLiteral("1"));
        QCOMPARE(bilform->ProgressBar->value(), 1);
        QCOMPARE(bilform->theFilename, f + "/1.png");
        QCOMPARE(mainform->filnavnEdit3->text(), f + "/1.png");
        // The file name is also copied into the main window's edit field and the rotate window's
        // edit field.
        QCOMPARE(roterform->filnavnEdit->text(), f + "/1.png");

        bilform->LoadBillede(1);
        // 700x500 in 808x408 uses the height rule: 400/500 = 0.8. The label prints the float
        // widened to double, hence the long decimal.
        QCOMPARE(bilform->scaleLabel->text(), QStringLiteral("0,800000011920929"));
        QCOMPARE(bilform->Image->bitmapScale(), 0.8f);
        // Outside the view's range the label shows the factor, the view its bound.
        bilform->LoadBillede(2);
        // A 1x1 picture would need 400; the label keeps that value while the view clamps its scale
        // to 10.
        QCOMPARE(bilform->scaleLabel->text(), QStringLiteral("400"));
        QCOMPARE(bilform->Image->bitmapScale(), 10.0f);
        QCOMPARE(bilform->nummerLabel->text(), QStringLiteral("3"));

        // With scaling off, the factor is 1 whatever the picture and view sizes.
        mainform->scaleBilleder = false;
        bilform->LoadBillede(1);
        QCOMPARE(bilform->scaleLabel->text(), QStringLiteral("1"));
        QCOMPARE(bilform->Image->bitmapScale(), 1.0f);
        QCOMPARE(bilform->w, 1);
        QCOMPARE(bilform->h, 1);
        QVERIFY(shown().isEmpty());
    }

    void anIndexOutsideTheListClearsTheView() {
        root->start();
        const QString f = scanned({{30, 20}, {30, 20}});
        bilform->LoadBillede(1);
        // Both one before the start and one past the end are out of range for a two-entry list.
        for (int index : {-1, 2}) {
            bilform->rotationsVinkel = 90;
            bilform->LoadBillede(index);
            // An out-of-range index empties the view and resets rotation, but the number label and
            // file name still refer to the last picture loaded, 2.png.
            QVERIFY(bilform->Image->bitmap().isNull());
            QCOMPARE(bilform->rotationsVinkel, 0.0f);
            QCOMPARE(bilform->nummerLabel->text(), QStringLiteral("2"));
            QCOMPARE(bilform->theFilename, f + "/2.png");
        }
    }

    // The name moves on while the previous picture stays: a file gone since the scan. A name that
    // is there but is no file (a pipe) is a failure that says so (test_loading).
    void aNameWithoutAFileMovesOnButKeepsThePicture_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("vanished") << "vanished";
        QTest::newRow("dangling link") << "link";
    }
    void aNameWithoutAFileMovesOnButKeepsThePicture() {
        QFETCH(QString, kind);
        root->start();
        const QString f = folder("billeder");
        fixture::writePicture(f + "/1.png", {30, 20});
        const QString second = f + "/2.png";
        // A symlink to a name that does not exist is listed by the scan but cannot be opened.
        if (kind == "link")
            QVERIFY(QFile::link(f + "/borte.png", second));
        else
            fixture::writePicture(second, {50, 50});
        bilform->LoadFilliste(f);
        QCOMPARE(bilform->FilListe.size(), 2);
        bilform->LoadBillede(0);
        // Removed after the scan, so the list still holds the name.
        if (kind == "vanished")
            QVERIFY(QFile::remove(second));
        bilform->LoadBillede(1);
        // The 30x20 first picture stays shown, while the number, progress and file name move on to
        // the second entry, with no message.
        QCOMPARE(bilform->Image->bitmap().size(), QSize(30, 20));
        QCOMPARE(bilform->nummerLabel->text(), QStringLiteral("2"));
        QCOMPARE(bilform->ProgressBar->value(), 2);
        QCOMPARE(bilform->theFilename, second);
        QCOMPARE(mainform->filnavnEdit3->text(), second);
        QVERIFY(shown().isEmpty());
    }

    void anUndecodableFileIsAFailureAndKeepsThePrevious_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no picture") << "2.png" << QByteArray("ikke et billede");
        // Bytes that start like a metafile but cannot be drawn; the failure must come from
        // decoding, not from the extension.
        QTest::newRow("metafile") << "2.emf" << QByteArray("\x01\0\0\0\x6C\0\0\0", 8) + QByteArray(100, 0);
    }
    void anUndecodableFileIsAFailureAndKeepsThePrevious() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        root->start();
        const QString f = folder("billeder");
        fixture::writePicture(f + "/1.png", {30, 20}, Qt::blue);
        fixture::writeFile(f + "/" + name, bytes);
        bilform->LoadFilliste(f);
        bilform->LoadBillede(0);
        bilform->rotationsVinkel = 90;
        bilform->imageForandret = true;
        bilform->LoadBillede(1);
        // Exactly one message: the standard failure lines plus one naming the file.
        QCOMPARE(shown().size(), 1);
        QCOMPARE(
            shown()[0].lines,
            standardFailure +
                QStringList(QStringLiteral("Billedet %1 kan ikke vises: filen er ikke et billede, programmet kan læse.")
                                .arg(name)));
        // The blue first picture is still displayed after the failed load.
        QCOMPARE(pixels(bilform->Image->bitmap()).pixel(0, 0), qRgb(0, 0, 255));
        QCOMPARE(bilform->nummerLabel->text(), QStringLiteral("1"));
        QCOMPARE(bilform->theFilename, f + "/1.png");
        // Rotation and imageForandret are reset even though the load failed.
        QCOMPARE(bilform->rotationsVinkel, 0.0f);
        QVERIFY(!bilform->imageForandret);
        // The view is usable again: the update begun for the failed picture has ended.
        bilform->Image->setBitmap(QImage(4000, 4000, QImage::Format_RGB32));
        QVERIFY(bilform->Image->horizontalScrollBar()->maximum() > 0);
    }

    void creationScansTheStartFolder() {
        const QString f = startWithTwoPictures([] {
            // colIndex 3 shows up below as background action image 10, that is 3 + 7.
            mainform->colIndex = 3;
            mainform->showBaggrund = false;
        });
        QCOMPARE(bilform->Dir, f);
        QCOMPARE(bilform->FilListe.size(), 2);
        QCOMPARE(bilform->antalLabel->text(), QStringLiteral("2"));
        // Creation scans the start folder but shows and loads nothing: no bitmap, the labels read
        // 0, and opstart stays set until the first show.
        QVERIFY(bilform->opstart);
        QVERIFY(bilform->Image->bitmap().isNull());
        QCOMPARE(bilform->nummerLabel->text(), QStringLiteral("0"));
        QCOMPARE(bilform->scaleLabel->text(), QStringLiteral("0"));
        QVERIFY(bilform->redPanel->isHidden());
        QVERIFY(!bilform->diaLabel->isHidden());
        QVERIFY(!bilform->Image->showBackground());
        QCOMPARE(bilform->aBaggrund->imageIndex(), 10);
        QVERIFY(!bilform->isVisible());
    }

    void aMissingStartFolderIsToldOnceTheProgramRuns() {
        root->start([&](QWidget* window) {
            if (window == mainform)
                mainform->Dir = folder("væk");
        });
        QVERIFY(shown().isEmpty());
        // Nothing is shown during creation; the message comes only once the event loop runs, which
        // QTRY_COMPARE lets happen.
        QTRY_COMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].lines, folderNotFound);
        // The failed start scan does not clear opstart.
        QVERIFY(bilform->opstart);
    }

    void theFirstShowPlacesTheViewerBesideTheMainWindow() {
        root->start();
        mainform->move(100, 50);
        mainform->colIndex = 20;
        mainform->showBaggrund = true;
        mainform->bilW = 700;
        mainform->bilH = 450;
        // The viewer's own flag is set here as well, so the test checks the colour that the first
        // show applies.
        bilform->Image->setShowBackground(true);
        mainform->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainform));
        bilform->show();
        // Its inside has its final size at once, so a picture loaded now is fitted to what is seen.
        const QSize inside = bilform->size();
        QVERIFY(QTest::qWaitForWindowExposed(bilform));
        const QRect main = framework::outerGeometry(mainform);
        // The first show puts the viewer 20 pixels right of the main window's outer frame, level
        // with its top, at the stored 700x450 outer size.
        QTRY_COMPARE(framework::outerGeometry(bilform), QRect(main.x() + main.width() + 20, main.y(), 700, 450));
        QCOMPARE(bilform->size(), inside);
        QCOMPARE(bilform->Image->backgroundFill(), QColor(Qt::black));
        // Background colour 20 maps to action image 27, and the menu item's icon must be that same
        // image.
        QCOMPARE(bilform->aBaggrund->imageIndex(), 6);
        QCOMPARE(bilform->bgMenuItem->icon().pixmap(16).toImage(), bilform->ActionImageList.pixmap(27).toImage());
        // The first show clears opstart, so the placement below is not repeated.
        QVERIFY(!bilform->opstart);
        // Later shows leave the place and size as the user left them.
        bilform->hide();
        bilform->setGeometry(10, 10, 500, 400);
        bilform->show();
        QCOMPARE(bilform->geometry(), QRect(10, 10, 500, 400));
    }

    void backgroundColours_data() {
        QTest::addColumn<int>("colIndex");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<int>("kept");
        QTest::newRow("beige") << 0 << QRgb(0xFFF5F5DC) << 0;
        QTest::newRow("lysbrun") << 12 << QRgb(0xFFA0522D) << 12;
        QTest::newRow("Sort") << 20 << QRgb(0xFF000000) << 20;
        // An index past the colour table falls back to one fixed colour and is kept as it is.
        QTest::newRow("above the table") << 25 << QRgb(0xFF87CEEB) << 25;
        // The index is cut to its low 8 bits, 300 & 255 = 44, which is past the table and so gets
        // the same fallback colour.
        QTest::newRow("low 8 bits") << 300 << QRgb(0xFF87CEEB) << 44;
    }
    void backgroundColours() {
        QFETCH(int, colIndex);
        QFETCH(QRgb, colour);
        QFETCH(int, kept);
        root->start();
        mainform->colIndex = colIndex;
        bilform->Image->setShowBackground(false);
        bilform->show();
        QCOMPARE(bilform->Image->backgroundFill().rgba(), colour);
        QCOMPARE(mainform->colIndex, kept);
        // The action image is always the kept index + 7.
        QCOMPARE(bilform->aBaggrund->imageIndex(), kept + 7);
    }

    void closingHidesTheViewerAndKeepsItsSize() {
        root->start();
        mainform->bilW = 700;
        mainform->bilH = 450;
        const QString f = scanned({{30, 20}});
        mainform->show();
        bilform->show();
        bilform->LoadBillede(0);
        mainform->hide();
        mainform->timerOn = true;
        // timerOn is set and the timer started so the test can show that closing stops the timer
        // but leaves the flag.
        mainform->Timer->start();
        bilform->resize(640, 480);
        const QSize outer = framework::outerGeometry(bilform).size();
        // Closing only hides the viewer: the main window is shown again, the outer size is stored
        // in bilW and bilH, and the list and picture are kept.
        bilform->close();
        QVERIFY(!bilform->isVisible());
        QVERIFY(mainform->isVisible());
        QVERIFY(!mainform->Timer->isActive());
        QVERIFY(mainform->timerOn);
        QCOMPARE(QSize(mainform->bilW, mainform->bilH), outer);
        QCOMPARE(bilform->FilListe, QStringList({f + "/1.png"}));
        QCOMPARE(bilform->Image->bitmap().size(), QSize(30, 20));

        bilform->show();
        bilform->setWindowState(Qt::WindowFullScreen);
        bilform->close();
        // Closing in full screen stores this fixed size instead of the screen size.
        QCOMPARE(QSize(mainform->bilW, mainform->bilH), QSize(960, 520));
    }

    void theMainWindowResumesTheSlideshowAtPictureOne() {
        startWithTwoPictures([] {
            mainform->timerOn = true;
            mainform->bilW = 700;
            mainform->bilH = 450;
        });
        mainform->show();
        // Once the main window is on screen, so the viewer lands beside it and fits the picture
        // to the inside it keeps.
        QTRY_VERIFY(bilform->isVisible());
        QCOMPARE(bilform->nummerLabel->text(), QStringLiteral("1"));
        QCOMPARE(bilform->Image->bitmap().size(), QSize(30, 20));
        QVERIFY(QTest::qWaitForWindowExposed(bilform));
        QTRY_COMPARE(framework::outerGeometry(bilform).size(), QSize(700, 450));
        const QSize view = bilform->Image->visibleSize();
        // The factor must come from the view's final inside size, not from a size the view had
        // before placement.
        QCOMPARE(bilform->scaleLabel->text(), framework::floatToStr(fitFactor(view.width(), view.height(), 30, 20)));
        QVERIFY(mainform->Timer->isActive());
        // Closing the main window releases the picture list first.
        mainform->FormClose();
        QVERIFY(bilform->FilListe.isEmpty());
        QVERIFY(!mainform->Timer->isActive());
    }

    void theActionsAndTheMenu() {
        root->start();
        // Counts of actions and images; a new action or image changes these numbers and the image
        // indices below.
        QCOMPARE(bilform->findChildren<framework::Action*>().size(), 19);
        QCOMPARE(bilform->ActionImageList.count(), 41);
        QCOMPARE(bilform->aLuk->shortcuts(), QList<QKeySequence>({Qt::Key_Escape}));
        QCOMPARE(bilform->aLeft->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+Alt+T")}));
        QCOMPARE(bilform->aGemSom->shortcuts(), QList<QKeySequence>({Qt::Key_F4}));
        QCOMPARE(bilform->aRight->hint(), QStringLiteral("Gå frem: Ctrl+Alt+F eller piletaster"));
        QCOMPARE(bilform->aSpejlvendL->imageIndex(), 32);
        QCOMPARE(bilform->aRedigerBillede->imageIndex(), 40);
        QVERIFY(bilform->aStop->text().isEmpty());

        QStringList items;
        for (QAction* item : bilform->PopupMenu->actions())
            items << (item->isSeparator() ? "-" : item->text());
        QCOMPARE(items, QStringList({"Luk fremviser", "Hovedboks", "Fuldskærm", "Panelet", "Redskaber", "-", "Diashow",
                                     "-", "Baggrund", "Vælg baggrundsfarve"}));
        // One menu item per colour; the object names run from MenuItem8 to MenuItem28, and item 20
        // is black.
        QCOMPARE(bilform->bgMenuItems.size(), 21);
        QCOMPARE(bilform->bgMenuItems[0]->objectName(), QStringLiteral("MenuItem8"));
        QCOMPARE(bilform->bgMenuItems[20]->text(), QStringLiteral("Sort"));
        QCOMPARE(bilform->bgMenuItems[20]->objectName(), QStringLiteral("MenuItem28"));
        QCOMPARE(bilform->ActionImageList.pixmap(27).toImage().pixel(8, 8), qRgb(0, 0, 0));
        // Each colour's menu image has the colour bgFarve gives for its index, placed at index +
        // 7.
        QCOMPARE(bilform->ActionImageList.pixmap(7 + 12).toImage().pixel(8, 8), bgFarve(12));

        // The "Diashow" item runs the slideshow switch.
        int stops = 0;
        // OnExecute is replaced so that triggering the menu item can be counted without running
        // the slideshow.
        bilform->aStop->OnExecute = [&] { ++stops; };
        bilform->diashowMenuItem->trigger();
        QCOMPARE(stops, 1);
        // Only the action buttons at the top of the side panel have tool-tips.
        QCOMPARE(bilform->SpeedButton4->toolTip(), QStringLiteral("Luk billedviseren: Esc"));
        // Buttons further down the panel and the background button have no tool-tip text.
        QVERIFY(bilform->SpeedButton5->toolTip().isEmpty());
        QVERIFY(bilform->bgButton->toolTip().isEmpty());
    }
};

// The test main macro from the project's test support runs the class; the included moc file
// supplies the meta-object code that Q_OBJECT needs in a .cpp file.
KOLIBRA_TEST_MAIN(TestViewer)
#include "test_viewer.moc"
