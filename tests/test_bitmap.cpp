// The framework's picture operations and the position files, from tables.

#include "framework/bitmap.h"
#include "framework/placement.h"
#include "support/fixture.h"
#include "support/photos.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QStringEncoder>
#include <cmath>

using photos::markAt;
using photos::marked;

namespace {

// A flat 64 x 48 dark cyan JPEG encoded in memory at the given quality, so reading the quality
// back can be checked against the writer's setting.
QByteArray jpegAt(int quality) {
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.write(picture);
    return bytes;
}

// Takes the bytes by value because QBuffer wraps a non-const QByteArray.
std::optional<int> qualityOf(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return framework::jpegQuality(buffer);
}

}  // namespace

class TestBitmap : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every row turns the same 640 x 480 marked picture; size is the expected result size and mark
    // the red block's expected top-left corner.
    void quarterTurnsAndMirrorsMoveTheMarkedCorner_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("mark");
        // The mark's top-left corner: 8 pixels in from the edges it moves to.
        QTest::newRow("clockwise") << "90" << QSize(480, 640) << QPoint(472, 0);
        // -90 and 270 expect the same result, as do 360, -360 and 0.
        QTest::newRow("anticlockwise") << "-90" << QSize(480, 640) << QPoint(0, 632);
        QTest::newRow("half a turn") << "180" << QSize(640, 480) << QPoint(632, 472);
        QTest::newRow("three quarters") << "270" << QSize(480, 640) << QPoint(0, 632);
        QTest::newRow("a full turn") << "360" << QSize(640, 480) << QPoint(0, 0);
        QTest::newRow("a full turn back") << "-360" << QSize(640, 480) << QPoint(0, 0);
        QTest::newRow("no turn") << "0" << QSize(640, 480) << QPoint(0, 0);
        QTest::newRow("top to bottom") << "lodret" << QSize(640, 480) << QPoint(0, 472);
        QTest::newRow("left to right") << "vandret" << QSize(640, 480) << QPoint(632, 0);
    }
    void quarterTurnsAndMirrorsMoveTheMarkedCorner() {
        QFETCH(QString, change);
        QFETCH(QSize, size);
        QFETCH(QPoint, mark);
        const QImage picture = marked({640, 480});
        const QImage result = change == "lodret"    ? framework::mirrored(picture, framework::Mirror::topToBottom)
                              : change == "vandret" ? framework::mirrored(picture, framework::Mirror::leftToRight)
                                                    : framework::turned(picture, change.toDouble());
        QCOMPARE(result.size(), size);
        QCOMPARE(markAt(result), mark);
        // Exact: every pixel but the mark keeps its colour, none is mixed.
        QCOMPARE(result.convertToFormat(QImage::Format_RGB32).pixel(size.width() / 2, size.height() / 2),
                 QColor(Qt::gray).rgb());
        // A quarter turn or mirror of an RGB32 picture must not gain an alpha channel, unlike a
        // free turn.
        QVERIFY(!result.hasAlphaChannel());
    }

    // Expected sides are the bounding box, w·cos + h·sin by w·sin + h·cos, with the fraction
    // dropped: 30 degrees of 200 x 100 gives 223.2 by 186.6, so 223 x 186, and 3 degrees of 2480 x
    // 3508 gives 3632.99 high, so 3632.
    void turnedSizes_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QSize>("turned");
        QTest::newRow("45 of a square") << QSize(100, 100) << 45.0 << QSize(141, 141);
        QTest::newRow("-45") << QSize(100, 100) << -45.0 << QSize(141, 141);
        // Turning the turned size again grows it once more: 141 x 1.414 is 199.4.
        QTest::newRow("45 again") << QSize(141, 141) << 45.0 << QSize(199, 199);
        QTest::newRow("3 degrees of a scan") << QSize(2480, 3508) << 3.0 << QSize(2660, 3632);
        QTest::newRow("30 degrees") << QSize(200, 100) << 30.0 << QSize(223, 186);
        QTest::newRow("quarter") << QSize(640, 480) << 90.0 << QSize(480, 640);
        // A one-pixel picture stays one pixel: 1.017 rounds down to 1.
        QTest::newRow("1 degree of one pixel") << QSize(1, 1) << 1.0 << QSize(1, 1);
    }
    void turnedSizes() {
        QFETCH(QSize, size);
        QFETCH(double, degrees);
        QFETCH(QSize, turned);
        QCOMPARE(framework::turnedSize(size, degrees), turned);
    }

    void aFreeTurnHasTransparentCornersAndSmoothEdges() {
        QImage picture(100, 100, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // 45 degrees of 100 x 100 is 141 x 141 with transparent corners; (70, 70) is the centre
        // and keeps the colour exactly.
        const QImage result = framework::turned(picture, 45);
        QCOMPARE(result.size(), QSize(141, 141));
        QCOMPARE(qAlpha(result.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(result.pixel(140, 140)), 0);
        QCOMPARE(result.pixel(70, 70), QColor(Qt::blue).rgb());
        // Along the slanted edge the pixels are partly covered.
        bool partly = false;
        // Walks the anti-diagonal x + y = 70 from the left edge's middle towards the top edge's
        // middle, along the turned picture's upper-left edge; one partly transparent pixel there
        // shows the edge is smoothed.
        for (int x = 0; x < 70 && !partly; ++x)
            partly = qAlpha(result.pixel(x, 70 - x)) > 0 && qAlpha(result.pixel(x, 70 - x)) < 255;
        QVERIFY(partly);
        // A positive angle is clockwise: the top-left corner swings up to the top edge's middle.
        QImage cornered = picture;
        QPainter(&cornered).fillRect(0, 0, 10, 10, Qt::red);
        const QImage swung = framework::turned(cornered, 45);
        // (70, 4) is just below the top vertex, where a clockwise turn takes the old top-left
        // corner; an anticlockwise turn would put it at the left vertex.
        QCOMPARE(QColor(swung.pixel(70, 4)).red(), 255);
    }

    void anEmptyPictureStaysEmpty() {
        // A null picture gives a null result from turns and mirrors, but scaledTo refuses it with
        // an exception.
        QVERIFY(framework::turned(QImage(), 90).isNull());
        QVERIFY(framework::turned(QImage(), 45).isNull());
        QVERIFY(framework::mirrored(QImage(), framework::Mirror::leftToRight).isNull());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, framework::scaledTo(QImage(), {10, 10}));
    }

    void scaledCopiesHaveExactlyTheSize_data() {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::newRow("half") << QSize(800, 600) << QSize(400, 300);
        // Odd sides still land on exactly the asked size, though 801 / 2 would be 400.5.
        QTest::newRow("rounded sides") << QSize(801, 601) << QSize(400, 300);
        QTest::newRow("larger") << QSize(10, 10) << QSize(25, 25);
        QTest::newRow("one pixel") << QSize(640, 480) << QSize(1, 1);
    }
    void scaledCopiesHaveExactlyTheSize() {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        QImage picture(from, QImage::Format_RGB32);
        picture.fill(Qt::green);
        const QImage result = framework::scaledTo(picture, to);
        QCOMPARE(result.size(), to);
        // Filled to the edges: no transparent or black seam from rounding.
        QCOMPARE(result.pixel(to.width() - 1, to.height() - 1), QColor(Qt::green).rgb());
    }

    void aScaledCopyOfNoPixelsIsAFailure() {
        const QImage picture = marked({10, 10});
        // A zero or negative side is refused with std::runtime_error rather than answered with a
        // null picture.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, framework::scaledTo(picture, {0, 10}));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, framework::scaledTo(picture, {10, -1}));
    }

    void theBudget_data() {
        QTest::addColumn<QSize>("result");
        QTest::addColumn<qint64>("sourceBytes");
        QTest::addColumn<bool>("fits");
        // Source bytes at 4 per pixel: 10000 x 10000 x 4 = 400,000,000.
        const qint64 hundredMegapixels = qint64(10000) * 10000 * 4;
        QTest::newRow("100 MP turned a quarter") << QSize(10000, 10000) << hundredMegapixels << true;
        QTest::newRow("100 MP turned by 45 degrees")
            << framework::turnedSize({10000, 10000}, 45) << hundredMegapixels << false;
        QTest::newRow("800 x 600 at 5000 %") << QSize(40000, 30000) << qint64(800 * 600 * 4) << false;
        // Sides whose product overflows int must still be refused, not wrapped round to a small
        // count.
        QTest::newRow("sides whose product overflows") << QSize(2000000000, 2000000000) << qint64(4) << false;
        // The last two rows pin the limit: 8192 x 16384 x 4 bytes is 512 MiB, and with 512 MiB of
        // source the total is exactly 1024 MiB, which fits, while one byte more does not; the
        // first rows agree, 400 + 400 million bytes fitting where 45 degrees, about 800 million
        // bytes of result, does not.
        QTest::newRow("exactly the budget") << QSize(8192, 16384) << qint64(512) * 1024 * 1024 << true;
        QTest::newRow("a byte more") << QSize(8192, 16384) << qint64(512) * 1024 * 1024 + 1 << false;
    }
    void theBudget() {
        QFETCH(QSize, result);
        QFETCH(qint64, sourceBytes);
        QFETCH(bool, fits);
        QCOMPARE(framework::fitsBudget(result, sourceBytes), fits);
    }

    void aChangeOverTheBudgetIsRefusedBeforeAnythingIsMade() {
        const QImage picture = marked({800, 600});
        try {
            // 40000 x 30000 is 800 x 600 at 5000 %, far over the limit; the refusal must come as
            // PictureTooLarge carrying the asked size and the two lines shown to the user.
            framework::scaledTo(picture, {40000, 30000});
            QFAIL("no refusal");
        } catch (const framework::PictureTooLarge& refused) {
            QCOMPARE(refused.size, QSize(40000, 30000));
            QCOMPARE(refused.lines(), QStringList({"Billedet ville blive 40000 x 30000 pixel stort.",
                                                   "Der er kun plads til billeder på 1024 MB, så billedet er ikke "
                                                   "ændret."}));
        }
    }

    void jpegQualityIsTold_data() {
        QTest::addColumn<int>("quality");
        // Low, middle and high qualities, 100 included, each expected back exactly from the
        // written file.
        for (int quality : {10, 50, 75, 85, 90, 92, 95, 100})
            QTest::newRow(qPrintable(QString::number(quality))) << quality;
    }
    void jpegQualityIsTold() {
        QFETCH(int, quality);
        QCOMPARE(qualityOf(jpegAt(quality)), std::optional<int>(quality));
    }

    void noQualityWithoutATable_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a PNG") << QByteArray("\x89PNG\r\n\x1a\n", 8);
        QTest::newRow("cut short in the header") << jpegAt(90).left(30);
        // Keeps 20 bytes from where the first table's marker starts, so a table begins but is
        // incomplete.
        QTest::newRow("a table cut short") << jpegAt(90).left(jpegAt(90).indexOf("\xFF\xDB") + 20);
        QTest::newRow("a scan before any table") << QByteArray("\xFF\xD8\xFF\xDA\x00\x02", 6);
    }
    void noQualityWithoutATable() {
        QFETCH(QByteArray, bytes);
        QCOMPARE(qualityOf(bytes), std::nullopt);
    }

    void keptQualityFallsBackToAHighOne() {
        fixture::Root root;
        const QString png = root.at("a.png"), jpeg = root.at("a.jpg");
        fixture::writePicture(png, {8, 8});
        fixture::writeFile(jpeg, jpegAt(60));
        // Anything without a readable JPEG quality, here a PNG and a missing file, gets
        // defaultJpegQuality.
        QCOMPARE(framework::keptJpegQuality(jpeg), 60);
        QCOMPARE(framework::keptJpegQuality(png), framework::defaultJpegQuality);
        QCOMPARE(framework::keptJpegQuality(root.at("findes ikke.jpg")), framework::defaultJpegQuality);
        QVERIFY(framework::defaultJpegQuality >= 90);
    }

    void formatsByExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");  // empty: cannot be written
        QTest::newRow("png") << "a.png" << QByteArray("png");
        // The extension is matched without regard to case, and jpg and jpeg both give Qt's jpeg
        // format name.
        QTest::newRow("upper-case JPG") << "Foto.JPG" << QByteArray("jpeg");
        QTest::newRow("jpeg") << "a.jpeg" << QByteArray("jpeg");
        QTest::newRow("bmp") << "a.bmp" << QByteArray("bmp");
        QTest::newRow("tiff") << "a.tif" << QByteArray("tiff");
        QTest::newRow("gif") << "a.gif" << QByteArray();
        QTest::newRow("emf") << "a.emf" << QByteArray();
        QTest::newRow("no extension") << "billede" << QByteArray();
        // Only the last path segment counts: a dot in a folder name is no extension.
        QTest::newRow("a dot in the folder only") << "/mappe.d/billede" << QByteArray();
    }
    void formatsByExtension() {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        const QImage picture = marked({20, 10});
        QCOMPARE(framework::canWrite(name), !format.isEmpty());
        if (format.isEmpty()) {
            // Unwritable names must throw CannotWriteFormat rather than return empty bytes.
            QVERIFY_THROWS_EXCEPTION(framework::CannotWriteFormat, framework::encodePicture(picture, name, 90));
            return;
        }
        QByteArray bytes = framework::encodePicture(picture, name, 90);
        QBuffer buffer(&bytes);
        // QImageReader with no format given detects it from the content, so the check is on what
        // was written, not on the name.
        QImageReader reader(&buffer);
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.read().size(), QSize(20, 10));
    }

    void aFormatThatCannotBeWrittenIsNamed() {
        try {
            framework::encodePicture(marked({4, 4}), "/mappe/dyr.GIF", 90);
            QFAIL("no failure");
        } catch (const framework::CannotWriteFormat& e) {
            // The format is named in upper case and its extension in lower case, whatever case the
            // file name used.
            QCOMPARE(e.lines(), QStringList({"Billeder kan ikke gemmes i formatet GIF (.gif).",
                                             "Brug \"Gem som...\" og et andet efternavn, for eksempel .png eller "
                                             ".jpg."}));
            // what() must carry the same lines as UTF-8, joined by newlines.
            QCOMPARE(QString::fromUtf8(e.what()), e.lines().join('\n'));
        }
    }

    void placesFromLines_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QPoint>("place");  // (-99999, -99999): none
        const QPoint none(-99999, -99999);
        QTest::newRow("two lines") << QStringList{"1180", "400"} << QPoint(1180, 400);
        QTest::newRow("negative") << QStringList{"-1200", "-5"} << QPoint(-1200, -5);
        QTest::newRow("lines after the second") << QStringList{"1", "2", "x"} << QPoint(1, 2);
        QTest::newRow("one line") << QStringList{"1180"} << none;
        QTest::newRow("empty") << QStringList{} << none;
        QTest::newRow("no number") << QStringList{"venstre", "400"} << none;
        QTest::newRow("a blank line") << QStringList{"1180", ""} << none;
        // A number beyond int's range counts as no place, like a missing or blank line.
        QTest::newRow("too large") << QStringList{"1180", "99999999999"} << none;
    }
    void placesFromLines() {
        QFETCH(QStringList, lines);
        QFETCH(QPoint, place);
        const std::optional<QPoint> read = framework::placeFromLines(lines);
        QCOMPARE(read.value_or(QPoint(-99999, -99999)), place);
        // Whatever was read must survive a round trip through placeLines and back.
        if (read)
            QCOMPARE(framework::placeFromLines(framework::placeLines(*read)), read);
    }

    void positionFilesAreReadWithEveryLineEndAndByteOrderMark_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        QTest::newRow("CR LF") << QByteArray("1180\r\n400\r\n") << true;
        QTest::newRow("LF") << QByteArray("1180\n400") << true;
        QTest::newRow("CR") << QByteArray("1180\r400\r") << true;
        QTest::newRow("UTF-8 mark") << QByteArray(
                                           "\xEF\xBB\xBF"
                                           "1180\r\n400\r\n")
                                    << true;
        const QString lines = QStringLiteral("1180\r\n400\r\n");
        QTest::newRow("UTF-16 LE") << QByteArray(QStringEncoder(QStringEncoder::Utf16LE,
                                                                QStringEncoder::Flag::WriteBom)(lines))
                                   << true;
        QTest::newRow("UTF-16 BE") << QByteArray(QStringEncoder(QStringEncoder::Utf16BE,
                                                                QStringEncoder::Flag::WriteBom)(lines))
                                   << true;
        // Damaged and empty files give no place rather than a partial one.
        QTest::newRow("damaged") << QByteArray("\x00\x01garbage") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void positionFilesAreReadWithEveryLineEndAndByteOrderMark() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        fixture::Root root;
        const QString path = root.at("RoterForm.txt");
        fixture::writeFile(path, bytes);
        // Each readable row, whatever its line end or byte order mark, must give the same point
        // (1180, 400).
        QCOMPARE(framework::readPlace(path), read ? std::optional<QPoint>(QPoint(1180, 400)) : std::nullopt);
    }

    void positionFilesAreWrittenAsTwoLines() {
        fixture::Root root;
        const QString path = root.at("SizeForm.txt");
        QCOMPARE(framework::readPlace(path), std::nullopt);
        framework::writePlace(path, {-20, 400});
        // Every line, the last included, ends in CR LF.
        QCOMPARE(fixture::readFile(path), QByteArray("-20\r\n400\r\n"));
        // writePlace makes no missing folders and reports them with std::runtime_error.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, framework::writePlace(root.at("findes/ikke/SizeForm.txt"), {}));
    }

    void aPlaceOffEveryScreenComesHome_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("kept");
        QTest::newRow("on a screen") << QRect(1180, 400, 424, 172) << QRect(1180, 400, 424, 172);
        QTest::newRow("partly on a screen") << QRect(-400, 10, 424, 172) << QRect(-400, 10, 424, 172);
        // The fallback point passed in is where a 424 x 172 frame sits centred on the 1600 x 1000
        // primary: (1600 - 424) / 2 = 588 and (1000 - 172) / 2 = 414; a frame partly on a screen
        // stays where it is.
        QTest::newRow("beyond every screen") << QRect(9000, 400, 424, 172) << QRect(588, 414, 424, 172);
    }
    void aPlaceOffEveryScreenComesHome() {
        QFETCH(QRect, frame);
        QFETCH(QRect, kept);
        const QRect primary(0, 0, 1600, 1000);
        QCOMPARE(framework::keptOnScreens(frame, {primary}, primary, {588, 414}), kept);
    }
};

KOLIBRA_TEST_MAIN(TestBitmap)
#include "test_bitmap.moc"
