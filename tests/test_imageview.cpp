/*
 * Tests picture loading with framework::loadPicture and the scrolling, zooming view
 * framework::ImageView. Helpers build test pictures in memory: a noisy JPEG, a run-length BMP
 * written byte by byte, two coloured halves, smooth waves and a one-pixel checkerboard. The
 * loading tests write files into a temporary folder and expect either a picture or a
 * std::runtime_error. The view tests cover the scale, kept as a float between 0.01 and 10, wheel
 * zoom, centring and scroll bars, nested BeginUpdate and EndUpdate, and the halvings levels the
 * view paints shrunk pictures from. ShownView and difference compare what is painted against a
 * smooth scale or a flat grey.
 */
#include "framework/bitmap.h"
#include "framework/imageview.h"
#include "support/fixture.h"
#include "support/photos.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSizeGrip>
#include <QWheelEvent>

#include <cmath>
#include <sys/stat.h>

using photos::bmpHeaderOf;
using photos::withOrientation;

namespace {

// Each channel follows its own function of x and y, so no two neighbouring pixels repeat.
QByteArray jpegOf(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    // Noise keeps the file large enough to be cut in its picture data.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * y) & 255, (x + y * 7) & 255));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpg").write(picture);
    return buffer.data();
}

// An 8-bit run-length BMP, red on the left half and blue on the right, each row as two runs.
QByteArray rleBmpOf(int width, int height) {
    // The run count is one byte, so each half row is split into runs of at most 255; a 400 wide
    // row is one run of 200 red and one of 200 blue.
    QByteArray runs;
    for (int y = 0; y < height; ++y) {
        for (int colour : {0, 1})
            for (int left = width / 2; left > 0; left -= 255)
                runs += QByteArray() + char(std::min(left, 255)) + char(colour);
        runs += QByteArray("\0\0", 2);  // end of the row
    }
    runs += QByteArray("\0\1", 2);  // end of the picture
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // A 14-byte file header, a 40-byte info header and two 4-byte palette entries put the runs at
    // byte 62.
    const quint32 offset = 14 + 40 + 2 * 4;
    out.writeRawData("BM", 2);
    // The file size, a reserved word and the offset of the runs.
    out << quint32(offset + runs.size()) << quint32(0) << offset;
    // The info header: its size, width, height, one plane, 8 bits a pixel, compression 1 for 8-bit
    // run length, the size of the runs, the resolution, two colours used and none marked
    // important.
    out << quint32(40) << qint32(width) << qint32(height) << quint16(1) << quint16(8) << quint32(1)
        << quint32(runs.size()) << qint32(2835) << qint32(2835) << quint32(2) << quint32(0);
    out << quint32(0x00FF0000) << quint32(0x000000FF);  // red, blue
    out.writeRawData(runs.constData(), int(runs.size()));
    return bytes;
}

// The read calls this process has made.
qint64 readCalls() {
    // Reads the syscr count from /proc/self/io, which exists on Linux; -1 when the line is not
    // found.
    QFile io(QStringLiteral("/proc/self/io"));
    io.open(QIODevice::ReadOnly);
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("syscr:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

// A 1 x 1 red GIF; Qt writes no GIF of its own.
const QByteArray redGif("GIF89a\x01\0\x01\0\x80\0\0\xFF\0\0\0\0\0,\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0;", 35);

// Red on the left and blue from width / 2 on, so for an odd width the blue half has the extra
// column: 7 wide gives 3 red and 4 blue.
QImage halves(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < size.height(); ++y)
        for (int x = size.width() / 2; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(0, 0, 255));
    return picture;
}

// Waves of a few dozen pixels in each channel: smooth, yet any shift or blur of a pixel shows.
QImage waves(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y,
                             qRgb(int(127.5 + 127.5 * std::sin(x / 9.0)), int(127.5 + 127.5 * std::cos(y / 7.0)),
                                  int(127.5 + 127.5 * std::sin((x + y) / 13.0))));
    return picture;
}

// Black where x + y is even and white where it is odd, so every two by two block averages to grey.
QImage checkerboard(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return picture;
}

// A view of this size shown, holding the picture at the scale.
struct ShownView {
    framework::ImageView view;
    ShownView(QSize size, const QImage& picture, double scale) {
        view.resize(size);
        view.show();
        // qFatal, because QVERIFY can only be used in a test function, not in a constructor.
        if (!QTest::qWaitForWindowExposed(&view))
            qFatal("the view was not shown");
        view.setBitmap(picture);
        view.setBitmapScale(scale);
    }
    // The painted picture, as the view centres it when it fits.
    QImage painted() {
        // The painted size is the bitmap size times the scale, rounded and at least 1: 700 x 500
        // at 0.37 gives 259 x 185, placed at (170, 207) in a 600 x 600 viewport.
        const QSize size(std::max(1, int(std::lround(view.bitmap().width() * double(view.bitmapScale())))),
                         std::max(1, int(std::lround(view.bitmap().height() * double(view.bitmapScale())))));
        const QSize port = view.viewport()->size();
        return view.viewport()->grab().toImage().copy(
            QRect(QPoint((port.width() - size.width()) / 2, (port.height() - size.height()) / 2), size));
    }
};

// The mean and largest difference of two pictures of one size in any channel, leaving out a border
// where the ways of sampling the edge may differ.
std::pair<double, int> difference(const QImage& one, const QImage& other, int border) {
    double sum = 0;
    int largest = 0, count = 0;
    for (int y = border; y < one.height() - border; ++y)
        for (int x = border; x < one.width() - border; ++x) {
            const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
            for (int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)}) {
                sum += std::abs(d);
                largest = std::max(largest, std::abs(d));
                ++count;
            }
        }
    // When the border leaves no pixel the mean is given as 0.
    return {count ? sum / count : 0, largest};
}

// Reads the stored 32-bit word with no conversion, so it is only meaningful for formats of 32 bits
// a pixel.
quint32 raw(const QImage& picture, int x, int y) {
    return reinterpret_cast<const quint32*>(picture.constScanLine(y))[x];
}

}  // namespace

class TestImageView : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // All files of this class go into one temporary folder, removed with the test object.
    QString at(const QString& name) { return dir.path() + "/" + name; }

private Q_SLOTS:
    void everyFormatOpens_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"a.bmp", "a.jpg", "a.jpeg", "a.png", "a.tif", "a.tiff", "a.ico"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyFormatOpens() {
        QFETCH(QString, name);
        fixture::writePicture(at(name), {48, 32}, Qt::green);
        const QImage picture = framework::loadPicture(at(name));
        QCOMPARE(picture.size(), QSize(48, 32));
        // Only a high green channel is asked for, since JPEG is lossy.
        QCOMPARE(QColor(picture.pixel(10, 10)).green() > 200, true);
    }

    void gifOpens() {
        fixture::writeFile(at("rød.gif"), redGif);
        QCOMPARE(framework::loadPicture(at("rød.gif")).pixel(0, 0), qRgb(255, 0, 0));
    }

    void exifOrientationIsApplied() {
        fixture::writeFile(at("stående.jpg"), withOrientation(jpegOf({40, 20}), 6));
        // The orientation tag swaps width and height: 40 x 20 is loaded as 20 x 40.
        QCOMPARE(framework::loadPicture(at("stående.jpg")).size(), QSize(20, 40));
    }

    void aHundredMegapixelPhotoIsNotRefused() {
        // Above Qt's own limit of 128 MB once decoded.
        fixture::writePicture(at("stor.png"), {6000, 6000}, Qt::blue);
        // 6000 x 6000 pixels at 4 bytes each is 144,000,000 bytes.
        QCOMPARE(framework::loadPicture(at("stor.png")).size(), QSize(6000, 6000));
    }

    // Here the runs are 6 bytes a row, 18,002 in all, so fewer than 100 read calls means the file
    // is read in blocks; other reads of the process in the meantime would count too.
    void aRunLengthBmpIsReadInBlocks() {
        // Its decoder asks for a byte at a time, which must not each go to the disk.
        fixture::writeFile(at("rle.bmp"), rleBmpOf(400, 3000));
        const qint64 before = readCalls();
        const QImage picture = framework::loadPicture(at("rle.bmp"));
        const qint64 reads = readCalls() - before;
        QCOMPARE(picture.size(), QSize(400, 3000));
        QCOMPARE(picture.pixel(10, 10), qRgb(255, 0, 0));
        // Red at the left of the first rows and blue at the right of the last show that every row
        // was decoded.
        QCOMPARE(picture.pixel(390, 2990), qRgb(0, 0, 255));
        QVERIFY2(reads < 100, qPrintable(QStringLiteral("%1 reads").arg(reads)));
    }

    // Each file must fail: not a picture, empty, cut in its data, an unsupported format, or
    // headers declaring very large sizes.
    void badFilesAreFailures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray jpeg = jpegOf({300, 200});
        QImage rgb(300, 200, QImage::Format_RGB32);
        rgb.fill(Qt::gray);
        QBuffer bmp;
        bmp.open(QIODevice::WriteOnly);
        rgb.save(&bmp, "bmp");
        QTest::newRow("text") << "notes.jpg" << QByteArray("ikke et billede\n");
        QTest::newRow("empty") << "tom.png" << QByteArray();
        QTest::newRow("jpeg cut short") << "halv.jpg" << jpeg.left(jpeg.size() / 2);
        QTest::newRow("bmp cut short") << "halv.bmp" << bmp.data().left(bmp.data().size() / 2);
        QTest::newRow("gif cut short") << "halv.gif" << redGif.left(28);
        QTest::newRow("run-length bmp cut short") << "halv.bmp" << rleBmpOf(300, 200).left(1000);
        QTest::newRow("metafile") << "tegning.emf" << QByteArray("\x01\0\0\0\x6C\0\0\0", 8) + QByteArray(100, 0);
        QTest::newRow("bomb") << "bombe.bmp" << bmpHeaderOf(100000, 100000);
        QTest::newRow("just too large") << "for.bmp" << bmpHeaderOf(20000, 16000);
    }
    void badFilesAreFailures() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        fixture::writeFile(at(name), bytes);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, framework::loadPicture(at(name)));
    }

    void namesThatAreNoFileAreNeverOpened() {
        // Opening the pipe would block for ever.
        QCOMPARE(mkfifo(QFile::encodeName(at("rør.jpg")).constData(), 0600), 0);
        QVERIFY(QFile::link(at("borte.jpg"), at("link.jpg")));
        QDir().mkpath(at("mappe.jpg"));
        for (const char* name : {"rør.jpg", "link.jpg", "mappe.jpg", "mangler.jpg"})
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, framework::loadPicture(at(QString::fromUtf8(name))));
    }

    // Scales are clamped to 0.01 to 10 and held as float; a negative scale and NaN both give the
    // lower bound.
    void theScaleIsHeldInSinglePrecision_data() {
        QTest::addColumn<double>("asked");
        QTest::addColumn<float>("held");
        QTest::newRow("inside") << 1.04 << 1.04f;
        QTest::newRow("lower bound") << 0.01 << 0.01f;
        QTest::newRow("below") << 0.001 << 0.01f;
        QTest::newRow("negative") << -3.0 << 0.01f;
        QTest::newRow("above") << 25.0 << 10.0f;
        QTest::newRow("not a number") << std::nan("") << 0.01f;
    }
    void theScaleIsHeldInSinglePrecision() {
        QFETCH(double, asked);
        QFETCH(float, held);
        framework::ImageView view;
        view.setBitmapScale(asked);
        QCOMPARE(view.bitmapScale(), held);
    }

    // A notch is a wheel delta of 120 and moves the scale by 0.04.
    void theWheelZoomsByFourHundredthsANotch() {
        framework::ImageView view;
        view.resize(200, 200);
        view.setBitmap(halves({100, 100}));
        QSignalSpy scaled(&view, &framework::ImageView::wheelScaled);
        auto turn = [&](int notches) {
            QWheelEvent wheel(QPointF(50, 50), view.mapToGlobal(QPointF(50, 50)), {}, {0, 120 * notches}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view.viewport(), &wheel);
            return wheel.isAccepted();
        };
        QVERIFY(turn(1));
        QCOMPARE(view.bitmapScale(), 1.04f);
        // 1.04 as a float widened to double, so the view keeps the float and not the double.
        QCOMPARE(double(view.bitmapScale()), 1.03999996185302734375);
        QCOMPARE(scaled.size(), 1);
        turn(-1);
        turn(-1);
        // Each step is worked out in float from the float held, not recomputed from a double.
        QCOMPARE(view.bitmapScale(), float(float(1.04) - 0.04) - 0.04f);
        for (int i = 0; i < 40; ++i)
            turn(-1);
        QCOMPARE(view.bitmapScale(), 0.01f);
        // 300 notches at once are clamped to 10.
        turn(300);
        QCOMPARE(view.bitmapScale(), 10.0f);
        // With mouseScaling off the wheel changes nothing and emits nothing.
        view.mouseScaling = false;
        turn(-1);
        QCOMPARE(view.bitmapScale(), 10.0f);
        // 1 + 2 + 40 + 1 signals: steps at the lower bound still emit, and the disabled turn does
        // not.
        QCOMPARE(scaled.size(), 44);
    }

    void thePictureIsCentredAndScrollsWhenLarger() {
        framework::ImageView view;
        view.resize(200, 150);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.visibleSize(), QSize(200, 150));
        view.setBitmap(halves({1000, 600}));
        view.setBitmapScale(1);
        QScrollBar* across = view.horizontalScrollBar();
        QScrollBar* down = view.verticalScrollBar();
        QVERIFY(across->isVisible() && down->isVisible());
        // At scale 1 the 1000 x 600 picture is larger than the view, so the horizontal range is
        // its width less the viewport and both bars start centred.
        QCOMPARE(across->maximum(), 1000 - view.viewport()->width());
        QCOMPARE(across->value(), across->maximum() / 2);
        QCOMPARE(down->value(), down->maximum() / 2);
        across->setValue(0);
        // A new scale centres the picture again, whatever the scroll position before it.
        view.setBitmapScale(0.5);
        QCOMPARE(across->value(), across->maximum() / 2);
        // At 0.1 the picture is 100 x 60 and fits, so the bars go and the whole view is visible.
        view.setBitmapScale(0.1);
        QCOMPARE(across->maximum(), 0);
        QVERIFY(!across->isVisible() && !down->isVisible());
        QCOMPARE(view.visibleSize(), QSize(200, 150));
        QVERIFY(view.sizeGrip()->isVisible());
        // The size grip stays in the view's bottom right corner.
        QCOMPARE(view.sizeGrip()->geometry().bottomRight(), view.rect().bottomRight());
    }

    void onlyTheEndOfAnUpdateShowsTheChanges() {
        framework::ImageView view;
        view.resize(100, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Updates nest: only the outer EndUpdate applies the new bitmap and scale.
        view.BeginUpdate();
        view.BeginUpdate();
        view.setBitmap(halves({1000, 1000}));
        view.setBitmapScale(2);
        view.EndUpdate();
        QCOMPARE(view.horizontalScrollBar()->maximum(), 0);
        view.EndUpdate();
        // At scale 2 the 1000 wide picture is 2000 wide, centred.
        QCOMPARE(view.horizontalScrollBar()->maximum(), 2000 - view.viewport()->width());
        QCOMPARE(view.horizontalScrollBar()->value(), view.horizontalScrollBar()->maximum() / 2);
    }

    // The picture is painted centred on the background at every scale: shrunk, real size, enlarged.
    void paintsThePictureOnTheBackground_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("shrunk") << 0.5;
        QTest::newRow("real size") << 1.0;
        QTest::newRow("enlarged") << 1.5;
    }
    void paintsThePictureOnTheBackground() {
        QFETCH(double, scale);
        framework::ImageView view;
        view.resize(300, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setBackgroundFill(Qt::yellow);
        view.setBitmap(halves({160, 80}));
        view.setBitmapScale(scale);
        // For example at 1.5 the picture is 240 x 120, so red is checked at x 32, blue at x 268,
        // red at y 92 and yellow at y 87, all about the view's centre 150.
        const int halfWidth = int(160 * scale) / 2, halfHeight = int(80 * scale) / 2;
        QImage shown = view.grab().toImage();
        QCOMPARE(shown.pixel(150 - halfWidth + 2, 150), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(150 + halfWidth - 2, 150), qRgb(0, 0, 255));
        QCOMPARE(shown.pixel(140, 150 - halfHeight + 2), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(140, 150 - halfHeight - 3), qRgb(255, 255, 0));
        QCOMPARE(shown.pixel(2, 2), qRgb(255, 255, 0));
        view.setShowBackground(false);
        shown = view.grab().toImage();
        // Without the background fill the palette's window colour shows around the picture.
        QCOMPARE(QColor(shown.pixel(2, 2)), view.palette().color(QPalette::Window));
        QCOMPARE(shown.pixel(150 - halfWidth + 2, 150), qRgb(255, 0, 0));
    }

    // Black and white pixels two by two in every format a picture may come in; an odd third column
    // stands in for its missing neighbour.
    void halvingsAverageTwoByTwo_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QImage::Format>("halved");
        QTest::newRow("RGB32") << QImage::Format_RGB32 << QImage::Format_RGB32;
        QTest::newRow("RGB888") << QImage::Format_RGB888 << QImage::Format_RGB32;
        QTest::newRow("grey") << QImage::Format_Grayscale8 << QImage::Format_RGB32;
        QTest::newRow("indexed") << QImage::Format_Indexed8 << QImage::Format_RGB32;
        QTest::newRow("16 bits") << QImage::Format_RGBA64 << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("alpha") << QImage::Format_ARGB32 << QImage::Format_ARGB32_Premultiplied;
    }
    // Only 2 x 2 blocks are averaged: black, white, white, black give 127.5, rounded to 128; the
    // odd third column is white alone, 255; the next level is 383 / 2, rounded to 192.
    void halvingsAverageTwoByTwo() {
        QFETCH(QImage::Format, format);
        QFETCH(QImage::Format, halved);
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.setPixel(0, 0, qRgb(0, 0, 0));
        picture.setPixel(1, 1, qRgb(0, 0, 0));
        const QList<QImage> levels = framework::halvings(picture.convertToFormat(format), {1, 1});
        QCOMPARE(levels.size(), 3);
        QCOMPARE(levels[1].size(), QSize(2, 1));
        // Opaque inputs give RGB32, while 16-bit and alpha inputs give premultiplied ARGB32.
        QCOMPARE(levels[1].format(), halved);
        QCOMPARE(raw(levels[1], 0, 0), qRgb(128, 128, 128));
        QCOMPARE(raw(levels[1], 1, 0), qRgb(255, 255, 255));
        QCOMPARE(raw(levels[2], 0, 0), qRgb(192, 192, 192));
    }

    // Wide and odd enough for every path through a row: four pixels at a time, then one, then the
    // edge; each channel on its own, premultiplied alpha included.
    void halvingsAreTheRoundedMeanOfEachBlock_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("opaque") << QImage::Format_RGB32;
        QTest::newRow("alpha") << QImage::Format_ARGB32_Premultiplied;
    }
    void halvingsAreTheRoundedMeanOfEachBlock() {
        QFETCH(QImage::Format, format);
        QImage picture(37, 5, QImage::Format_ARGB32);
        // A fixed seed makes the random pixels the same on every run.
        QRandomGenerator random(7);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, random.generate());
        picture = picture.convertToFormat(format);
        const QImage half = framework::halvings(picture, {1, 1})[1];
        QCOMPARE(half.size(), QSize(19, 3));
        for (int y = 0; y < half.height(); ++y)
            for (int x = 0; x < half.width(); ++x) {
                // At the edges the last column or row stands in for its missing neighbour: 37 x 5
                // halves to 19 x 3, and column 18 uses column 36 twice.
                const int right = std::min(2 * x + 1, picture.width() - 1), low = std::min(2 * y + 1, 4);
                const quint32 block[] = {raw(picture, 2 * x, 2 * y), raw(picture, right, 2 * y),
                                         raw(picture, 2 * x, low), raw(picture, right, low)};
                for (int shift : {0, 8, 16, 24}) {
                    // Adding 2 before dividing by 4 rounds the mean of the four bytes to the
                    // nearest.
                    int sum = 2;
                    for (quint32 pixel : block)
                        sum += pixel >> shift & 0xFF;
                    QCOMPARE(raw(half, x, y) >> shift & 0xFF, quint32(sum / 4));
                }
            }
    }

    void transparentPixelsAddNoColour() {
        // The colour of a transparent pixel is no part of the picture.
        QImage picture(2, 2, QImage::Format_ARGB32);
        picture.fill(qRgba(255, 0, 0, 255));
        picture.setPixel(0, 0, qRgba(0, 255, 0, 0));
        picture.setPixel(0, 1, qRgba(0, 255, 0, 0));
        // Premultiplied, the two transparent pixels add 0 to every channel, so red and alpha are
        // each (255 + 255 + 2) / 4 = 128.
        QCOMPARE(raw(framework::halvings(picture, {1, 1})[1], 0, 0), qRgba(128, 0, 0, 128));
    }

    void halvingsStopAtTheSmallestSize_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("smallest");
        QTest::addColumn<QList<QSize>>("levels");
        // Each level halves rounding up, as 125 x 75 to 63 x 38; the list ends at 16 x 10, whose
        // half, 8 x 5, would be smaller than 10 x 6.
        QTest::newRow("photo") << QSize(1000, 600) << QSize(10, 6)
                               << QList<QSize>{{1000, 600}, {500, 300}, {250, 150}, {125, 75},
                                               {63, 38},    {32, 19},   {16, 10}};
        // A one-pixel side stays 1 while the other side keeps halving.
        QTest::newRow("odd") << QSize(7, 3) << QSize(1, 1) << QList<QSize>{{7, 3}, {4, 2}, {2, 1}, {1, 1}};
        QTest::newRow("a line") << QSize(1, 500) << QSize(1, 5)
                                << QList<QSize>{{1, 500}, {1, 250}, {1, 125}, {1, 63}, {1, 32}, {1, 16}, {1, 8}};
        // A single pixel gives only itself, and a null picture gives no level at all.
        QTest::newRow("one pixel") << QSize(1, 1) << QSize(1, 1) << QList<QSize>{{1, 1}};
        QTest::newRow("no picture") << QSize() << QSize(1, 1) << QList<QSize>{};
    }
    void halvingsStopAtTheSmallestSize() {
        QFETCH(QSize, picture);
        QFETCH(QSize, smallest);
        QFETCH(QList<QSize>, levels);
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QList<QSize> sizes;
        for (const QImage& level : framework::halvings(image, smallest))
            sizes.append(level.size());
        QCOMPARE(sizes, levels);
    }

    // A 24-megapixel photo: the levels go down to the size of its smallest scale, in a third more
    // memory, and the view paints each scale from the smallest level at least as large.
    void theViewPaintsFromTheSmallestLevelLargeEnough_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("level");
        QTest::newRow("enlarged") << 2.0 << 0;
        QTest::newRow("real size") << 1.0 << 0;
        QTest::newRow("just over a half") << 0.51 << 0;
        QTest::newRow("a half") << 0.5 << 1;
        QTest::newRow("a quarter") << 0.25 << 2;
        QTest::newRow("fitted") << 0.127 << 2;
        QTest::newRow("just under an eighth") << 0.12 << 3;
        QTest::newRow("smallest") << 0.01 << 6;
    }
    void theViewPaintsFromTheSmallestLevelLargeEnough() {
        QFETCH(double, scale);
        QFETCH(int, level);
        framework::ImageView view;
        QImage photo(6000, 4000, QImage::Format_RGB32);
        photo.fill(Qt::gray);
        view.setBitmap(photo);
        const QList<QImage>& levels = view.levels();
        QCOMPARE(levels.size(), 7);
        // 6000 x 4000 halves six times, to 94 x 63; scale 0.01 would show it 60 x 40, so no
        // smaller level is kept.
        QCOMPARE(levels.last().size(), QSize(94, 63));
        qint64 extra = 0;
        for (const QImage& half : levels.mid(1))
            extra += half.sizeInBytes();
        // Each level is a quarter of the one above, so together they stay under a third of the
        // full picture.
        QVERIFY(extra <= levels[0].sizeInBytes() / 3);
        view.setBitmapScale(scale);
        // The level k used is the smallest with 1 / 2^k not under the scale: 0.127 is above 1 / 8
        // and uses level 2, 0.12 is below it and uses level 3.
        QCOMPARE(view.shownLevel(), level);
    }

    // Painted from the levels, a shrunk picture stays close to a smooth scale of the whole.
    void shrunkPicturesLookSmoothlyScaled_data() {
        QTest::addColumn<double>("scale");
        for (double scale : {0.83, 0.5, 0.37, 0.21, 0.13})
            QTest::addRow("%g", scale) << scale;
    }
    void shrunkPicturesLookSmoothlyScaled() {
        QFETCH(double, scale);
        ShownView shown({600, 600}, waves({700, 500}), scale);
        const QImage painted = shown.painted();
        const QImage smooth =
            shown.view.bitmap().scaled(painted.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const auto [mean, largest] = difference(painted, smooth, 2);
        // Both the mean and the largest channel difference from Qt's smooth scale must stay small.
        QVERIFY2(mean < 2 && largest < 12, qPrintable(QStringLiteral("mean %1, largest %2").arg(mean).arg(largest)));
    }

    void aOnePixelCheckerboardShrinksToEvenGrey_data() {
        QTest::addColumn<double>("scale");
        for (double scale : {0.5, 0.3, 0.12, 0.045})
            QTest::addRow("%g", scale) << scale;
    }
    void aOnePixelCheckerboardShrinksToEvenGrey() {
        // Sampled from the full picture it would shimmer between black and white.
        QFETCH(double, scale);
        ShownView shown({600, 500}, checkerboard({1000, 800}), scale);
        const QImage painted = shown.painted();
        QImage grey(painted.size(), QImage::Format_RGB32);
        grey.fill(qRgb(128, 128, 128));
        const auto [mean, largest] = difference(painted, grey, 1);
        // Every painted pixel must stay within 12 of grey 128 at each scale.
        QVERIFY2(largest <= 12, qPrintable(QStringLiteral("mean %1, largest %2").arg(mean).arg(largest)));
    }

    // A part painted alone, as when a menu closes over it, matches the same part of a whole paint:
    // no seams.
    void aPartPaintedAloneMatchesTheWhole_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("shrunk") << 0.37;
        QTest::newRow("enlarged") << 1.7;
    }
    void aPartPaintedAloneMatchesTheWhole() {
        QFETCH(double, scale);
        ShownView shown({300, 300}, waves({400, 300}), scale);
        QWidget* port = shown.view.viewport();
        const QImage whole = port->grab().toImage();
        // An inner rectangle, a one-pixel row and a one-pixel column, each painted alone onto
        // magenta.
        for (const QRect part : {QRect(101, 77, 33, 45), QRect(7, 150, 200, 1), QRect(150, 3, 1, 250)}) {
            QImage alone(port->size(), QImage::Format_RGB32);
            alone.fill(Qt::magenta);
            port->render(&alone, part.topLeft(), part);
            // The sampler's fixed-point steps may round a channel apart by one.
            QVERIFY(difference(alone.copy(part), whole.copy(part), 0).second <= 1);
        }
    }

    // Turning the wheel paints every scale from the levels made with the picture, never from a new
    // shrink of the whole; the colours stay where they belong.
    void wheelStepsReuseTheLevels() {
        // 2000 x 1500 at 0.1 shows at 200 x 150 in a 400 x 300 view.
        ShownView shown({400, 300}, halves({2000, 1500}), 0.1);
        framework::ImageView& view = shown.view;
        QList<qint64> keys;
        for (const QImage& level : view.levels())
            keys.append(level.cacheKey());
        QSet<int> levelsShown;
        // Fifteen notches up to about 0.7, then fifteen down again, painting after each notch.
        for (int direction : {1, -1})
            for (int notch = 0; notch < 15; ++notch) {
                QWheelEvent wheel(QPointF(50, 50), view.mapToGlobal(QPointF(50, 50)), {}, {0, 120 * direction},
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(view.viewport(), &wheel);
                levelsShown.insert(view.shownLevel());
                const QImage shownNow = view.viewport()->grab().toImage();
                const int middle = shownNow.height() / 2;
                // Two pixels inside the painted left edge, or 2 once the picture is wider than the
                // view: at 0.7 it is 1400 wide, so 2.
                const int left = std::max(2, (shownNow.width() - int(2000 * view.bitmapScale())) / 2 + 2);
                QCOMPARE(shownNow.pixel(left, middle), qRgb(255, 0, 0));
                QCOMPARE(shownNow.pixel(shownNow.width() - left - 1, middle), qRgb(0, 0, 255));
            }
        QCOMPARE(view.bitmapScale(), 0.1f);
        // The way up and back passes through levels 3 to 0.
        QCOMPARE(levelsShown, (QSet<int>{0, 1, 2, 3}));
        QList<qint64> after;
        for (const QImage& level : view.levels())
            after.append(level.cacheKey());
        // The same cache keys show the levels were kept and not made again.
        QCOMPARE(after, keys);
    }
};

KOLIBRA_TEST_MAIN(TestImageView)
#include "test_imageview.moc"
