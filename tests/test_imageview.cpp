#include "framework/bitmap.h"
#include "framework/imageview.h"
#include "support/fixture.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImageWriter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSizeGrip>
#include <QWheelEvent>

#include <cmath>
#include <sys/stat.h>

namespace {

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

// An APP1 segment with a big-endian EXIF block holding just the orientation, after the start marker.
QByteArray withOrientation(const QByteArray& jpeg, quint16 orientation) {
    QByteArray exif("Exif\0\0MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 24);
    exif += char(orientation >> 8);
    exif += char(orientation & 0xFF);
    exif += QByteArray(6, 0);
    const int length = int(exif.size()) + 2;
    return jpeg.left(2) + "\xFF\xE1" + char(length >> 8) + char(length & 0xFF) + exif + jpeg.mid(2);
}

// The headers of an uncompressed BMP that claims the size given; no pixels follow.
QByteArray bmpHeaderOf(qint32 width, qint32 height) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(54) << quint32(0) << quint32(54);
    out << quint32(40) << width << height << quint16(1) << quint16(24) << quint32(0) << quint32(0) << qint32(2835)
        << qint32(2835) << quint32(0) << quint32(0);
    return bytes;
}

// An 8-bit run-length BMP, red on the left half and blue on the right, each row as two runs.
QByteArray rleBmpOf(int width, int height) {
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
    const quint32 offset = 14 + 40 + 2 * 4;
    out.writeRawData("BM", 2);
    out << quint32(offset + runs.size()) << quint32(0) << offset;
    out << quint32(40) << qint32(width) << qint32(height) << quint16(1) << quint16(8) << quint32(1)
        << quint32(runs.size()) << qint32(2835) << qint32(2835) << quint32(2) << quint32(0);
    out << quint32(0x00FF0000) << quint32(0x000000FF);  // red, blue
    out.writeRawData(runs.constData(), int(runs.size()));
    return bytes;
}

// The read calls this process has made.
qint64 readCalls() {
    QFile io(QStringLiteral("/proc/self/io"));
    io.open(QIODevice::ReadOnly);
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("syscr:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

// A 1 x 1 red GIF; Qt writes no GIF of its own.
const QByteArray redGif("GIF89a\x01\0\x01\0\x80\0\0\xFF\0\0\0\0\0,\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0;", 35);

QImage halves(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < size.height(); ++y)
        for (int x = size.width() / 2; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(0, 0, 255));
    return picture;
}

}  // namespace

class TestImageView : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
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
        QCOMPARE(QColor(picture.pixel(10, 10)).green() > 200, true);
    }

    void gifOpens() {
        fixture::writeFile(at("rød.gif"), redGif);
        QCOMPARE(framework::loadPicture(at("rød.gif")).pixel(0, 0), qRgb(255, 0, 0));
    }

    void exifOrientationIsApplied() {
        fixture::writeFile(at("stående.jpg"), withOrientation(jpegOf({40, 20}), 6));
        QCOMPARE(framework::loadPicture(at("stående.jpg")).size(), QSize(20, 40));
    }

    void aHundredMegapixelPhotoIsNotRefused() {
        // Above Qt's own limit of 128 MB once decoded.
        fixture::writePicture(at("stor.png"), {6000, 6000}, Qt::blue);
        QCOMPARE(framework::loadPicture(at("stor.png")).size(), QSize(6000, 6000));
    }

    void aRunLengthBmpIsReadInBlocks() {
        // Its decoder asks for a byte at a time, which must not each go to the disk.
        fixture::writeFile(at("rle.bmp"), rleBmpOf(400, 3000));
        const qint64 before = readCalls();
        const QImage picture = framework::loadPicture(at("rle.bmp"));
        const qint64 reads = readCalls() - before;
        QCOMPARE(picture.size(), QSize(400, 3000));
        QCOMPARE(picture.pixel(10, 10), qRgb(255, 0, 0));
        QCOMPARE(picture.pixel(390, 2990), qRgb(0, 0, 255));
        QVERIFY2(reads < 100, qPrintable(QStringLiteral("%1 reads").arg(reads)));
    }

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
        QCOMPARE(double(view.bitmapScale()), 1.03999996185302734375);
        QCOMPARE(scaled.size(), 1);
        turn(-1);
        turn(-1);
        QCOMPARE(view.bitmapScale(), float(float(1.04) - 0.04) - 0.04f);
        for (int i = 0; i < 40; ++i)
            turn(-1);
        QCOMPARE(view.bitmapScale(), 0.01f);
        turn(300);
        QCOMPARE(view.bitmapScale(), 10.0f);
        view.mouseScaling = false;
        turn(-1);
        QCOMPARE(view.bitmapScale(), 10.0f);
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
        QCOMPARE(across->maximum(), 1000 - view.viewport()->width());
        QCOMPARE(across->value(), across->maximum() / 2);
        QCOMPARE(down->value(), down->maximum() / 2);
        across->setValue(0);
        view.setBitmapScale(0.5);
        QCOMPARE(across->value(), across->maximum() / 2);
        view.setBitmapScale(0.1);
        QCOMPARE(across->maximum(), 0);
        QVERIFY(!across->isVisible() && !down->isVisible());
        QCOMPARE(view.visibleSize(), QSize(200, 150));
        QVERIFY(view.sizeGrip()->isVisible());
        QCOMPARE(view.sizeGrip()->geometry().bottomRight(), view.rect().bottomRight());
    }

    void onlyTheEndOfAnUpdateShowsTheChanges() {
        framework::ImageView view;
        view.resize(100, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.BeginUpdate();
        view.BeginUpdate();
        view.setBitmap(halves({1000, 1000}));
        view.setBitmapScale(2);
        view.EndUpdate();
        QCOMPARE(view.horizontalScrollBar()->maximum(), 0);
        view.EndUpdate();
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
        const int halfWidth = int(160 * scale) / 2, halfHeight = int(80 * scale) / 2;
        QImage shown = view.grab().toImage();
        QCOMPARE(shown.pixel(150 - halfWidth + 2, 150), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(150 + halfWidth - 2, 150), qRgb(0, 0, 255));
        QCOMPARE(shown.pixel(140, 150 - halfHeight + 2), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(140, 150 - halfHeight - 3), qRgb(255, 255, 0));
        QCOMPARE(shown.pixel(2, 2), qRgb(255, 255, 0));
        view.setShowBackground(false);
        shown = view.grab().toImage();
        QCOMPARE(QColor(shown.pixel(2, 2)), view.palette().color(QPalette::Window));
        QCOMPARE(shown.pixel(150 - halfWidth + 2, 150), qRgb(255, 0, 0));
    }
};

KOLIBRA_TEST_MAIN(TestImageView)
#include "test_imageview.moc"
