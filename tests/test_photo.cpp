// Saving photos: lossless JPEG turns, the camera's data kept, colour profiles.

#include "framework/imageview.h"
#include "framework/photo.h"
#include "support/fixture.h"
#include "support/photos.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>

using namespace photos;

namespace {

// A marked picture with a slanted stripe, so that no turn or mirror of it looks the same.
QImage unlikeItsTurns(QSize size) {
    QImage picture = marked(size);
    // Sets blue every pixel where x − 2y lies strictly between 10 and 30. Row 0 gets x 11 to 29
    // and row 5 gets x 21 to 39, so the stripe slants and no mirror or quarter turn maps it onto
    // itself.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (x - 2 * y > 10 && x - 2 * y < 30)
                picture.setPixel(x, y, qRgb(0, 0, 255));
    return picture;
}

}  // namespace

class TestPhoto : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An Orientation is a mirrored flag plus a count of clockwise quarters, and then() applies the
    // later step after the earlier one. Turn then mirror gives {true, 3}, but mirror then turn
    // gives {true, 1}, so order matters. Mirroring across both axes equals half a turn, and -1
    // normalises to 3 quarters.
    void orientationsCompose_data() {
        QTest::addColumn<QList<int>>("steps");  // 1 a turn clockwise, -1 anticlockwise, 10 mirror left to
                                                // right, 20 top to bottom
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<int>("quarters");
        QTest::newRow("nothing") << QList<int>{} << false << 0;
        QTest::newRow("four turns") << QList<int>{1, 1, 1, 1} << false << 0;
        QTest::newRow("there and back") << QList<int>{1, -1} << false << 0;
        QTest::newRow("anticlockwise") << QList<int>{-1} << false << 3;
        QTest::newRow("mirror twice") << QList<int>{10, 10} << false << 0;
        QTest::newRow("both mirrors: half a turn") << QList<int>{10, 20} << false << 2;
        QTest::newRow("turn, then mirror") << QList<int>{1, 10} << true << 3;
        QTest::newRow("mirror, then turn") << QList<int>{10, 1} << true << 1;
    }
    void orientationsCompose() {
        QFETCH(QList<int>, steps);
        QFETCH(bool, mirrored);
        QFETCH(int, quarters);
        framework::Orientation o;
        for (int step : steps)
            o = o.then(step == 10   ? framework::Orientation::mirror(framework::Mirror::leftToRight)
                       : step == 20 ? framework::Orientation::mirror(framework::Mirror::topToBottom)
                                    : framework::Orientation::turn(step));
        QCOMPARE(o, (framework::Orientation{mirrored, quarters}));
    }

    // Each orientation moves the pixels as the picture operations do.
    void orientationsMatchThePictureOperations_data() {
        QTest::addColumn<int>("tag");
        for (int tag = 1; tag <= 8; ++tag)
            QTest::newRow(qPrintable(QString("EXIF %1").arg(tag))) << tag;
    }
    void orientationsMatchThePictureOperations() {
        QFETCH(int, tag);
        // The expected picture is built by mirroring left to right first and then turning 90
        // degrees per quarter. It must match what Qt's reader does when it sets upright a JPEG
        // carrying the same EXIF tag.
        const framework::Orientation o = framework::Orientation::exif(tag);
        // The picture is 32 by 16, not square, so the size compare already catches a missing or
        // extra quarter turn.
        const QImage picture = marked({32, 16});
        QImage moved = o.mirrored ? framework::mirrored(picture, framework::Mirror::leftToRight) : picture;
        moved = framework::turned(moved, 90 * o.quarters);
        // Qt's decoder makes pictures with this tag upright the same way.
        QByteArray bytes = jpegWith(picture, {{"Exif.Image.Orientation", QString::number(tag)}});
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        const QImage upright = reader.read();
        QCOMPARE(upright.size(), moved.size());
        QCOMPARE(markAt(upright), markAt(moved));
    }

    void fourLosslessQuarterTurnsGiveTheScanBack_data() {
        QTest::addColumn<bool>("mirror");
        QTest::newRow("turns") << false;
        QTest::newRow("mirrors and turns") << true;
    }
    void fourLosslessQuarterTurnsGiveTheScanBack() {
        QFETCH(bool, mirror);
        // 64 by 48 is a whole number of JPEG blocks, so every step can move blocks without
        // re-encoding. The stripe makes each intermediate scan differ from the original.
        const QByteArray original = jpegWith(unlikeItsTurns({64, 48}), {});
        QByteArray jpeg = original;
        for (int i = 0; i < 4; ++i) {
            // losslesslyTurned gives an empty result when it cannot turn without loss, and here it
            // must succeed every time. In the mirrored row, odd steps mirror instead of turning.
            const auto turned = framework::losslesslyTurned(
                jpeg, mirror && i % 2 ? framework::Orientation::mirror(framework::Mirror::leftToRight)
                                      : framework::Orientation::turn(1));
            QVERIFY(turned);
            jpeg = *turned;
            // Turn, mirror, turn, mirror is as whole as four turns.
            QCOMPARE(scanOf(jpeg) == scanOf(original), i == 3);
        }
    }

    // The rows expect failure whenever a partial edge block would land on the left or top. A
    // clockwise turn sends the right column to the bottom, so width 65 works, but it sends the
    // bottom row to the left, so height 49 fails. Half a turn sends the right column to the left
    // and fails as well.
    void partialBlocksAreNeverCutOff_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("quarters");
        QTest::addColumn<bool>("lossless");
        QTest::newRow("whole blocks") << QSize(64, 48) << 1 << true;
        QTest::newRow("a partial column, turned clockwise") << QSize(65, 48) << 1 << true;
        QTest::newRow("a partial row, turned clockwise") << QSize(64, 49) << 1 << false;
        QTest::newRow("a partial column, half a turn") << QSize(65, 48) << 2 << false;
    }
    void partialBlocksAreNeverCutOff() {
        QFETCH(QSize, size);
        QFETCH(int, quarters);
        QFETCH(bool, lossless);
        QCOMPARE(bool(framework::losslesslyTurned(jpegWith(marked(size), {}), framework::Orientation::turn(quarters))),
                 lossless);
    }

    void savingATurnedJpegKeepsTheCamerasData_data() {
        QTest::addColumn<QSize>("size");  // a partial block makes it encoded, not moved
        QTest::newRow("moved losslessly") << QSize(64, 48);
        QTest::newRow("encoded") << QSize(65, 49);
    }
    void savingATurnedJpegKeepsTheCamerasData() {
        QFETCH(QSize, size);
        fixture::Root root;
        const QString path = root.at("foto.jpg");
        // The source carries camera tags and a thumbnail. It is loaded, turned a quarter clockwise
        // in memory, and saved over the same path together with that turn, which tells savePicture
        // how the new pixels relate to the file's own.
        fixture::writeFile(path, jpegWith(marked(size), cameraTags(size), withThumbnail));
        const QImage turned = framework::turned(framework::loadPicture(path), 90);
        framework::savePicture(turned, path, {path, framework::Orientation::turn(1)});
        const Tags tags = tagsOf(path);
        QCOMPARE(tags.value("Exif.Photo.DateTimeOriginal"), "2023:07:14 12:30:00");
        QCOMPARE(tags.value("Exif.Image.Make"), "Kamerafabrik");
        QCOMPARE(tags.value("Exif.Image.Model"), "K-1");
        // The turn now lives in the pixels, so the tag must read upright and the pixel dimensions
        // swap: a 64 by 48 source is stored as 48 by 64.
        QCOMPARE(tags.value("Exif.Image.Orientation"), "1");
        QCOMPARE(tags.value("Exif.Photo.PixelXDimension"), QString::number(size.height()));
        QCOMPARE(tags.value("Exif.Photo.PixelYDimension"), QString::number(size.width()));
        QCOMPARE(tags.value("Xmp.dc.title"), "lang=\"x-default\" Ferie");
        QCOMPARE(tags.value("Iptc.Application2.Caption"), "Stranden");
        QCOMPARE(tags.value("thumbnail"), "");
        QCOMPARE(iccOf(path), QColorSpace(QColorSpace::DisplayP3).iccProfile());
        const QImage saved = framework::loadPicture(path);
        // For the 64 by 48 source, a clockwise turn should put the mark's corner near (40, 0),
        // which is height − 8 along the top row.
        QCOMPARE(saved.size(), size.transposed());
        // Encoded twice, the mark's edge may move by a pixel.
        QVERIFY((markAt(saved) - QPoint(size.height() - 8, 0)).manhattanLength() <= 1);
    }

    void aPictureStoredTurnedIsSavedUpright_data() {
        QTest::addColumn<QList<int>>("turns");
        QTest::newRow("turned and back") << QList<int>{-1, 1};
        QTest::newRow("a quarter turn back") << QList<int>{-1};
    }
    void aPictureStoredTurnedIsSavedUpright() {
        QFETCH(QList<int>, turns);
        fixture::Root root;
        const QString path = root.at("foto.jpg");
        // Stored lying on its side; tag 6 says a clockwise quarter turn makes it upright.
        const QImage upright = marked({48, 64});
        // The pixels are stored turned a quarter anticlockwise and tagged 6, so loading must apply
        // the clockwise quarter turn to match the upright picture.
        fixture::writeFile(path, jpegWith(framework::turned(upright, -90), {{"Exif.Image.Orientation", "6"}}));
        QImage shown = framework::loadPicture(path);
        QCOMPARE(markAt(shown), markAt(upright));
        framework::Orientation done;
        // Each turn is applied to the pixels and also recorded in done, so the orientation passed
        // to savePicture matches what was done since loading. {-1, 1} nets to nothing, while {-1}
        // leaves a quarter turn anticlockwise.
        for (int turn : turns) {
            shown = framework::turned(shown, 90 * turn);
            done = done.then(framework::Orientation::turn(turn));
        }
        // In both rows the file must end up with its pixels stored as shown and the tag reset to
        // 1. The raw read below checks this without Qt applying any tag.
        framework::savePicture(shown, path, {path, done});
        QCOMPARE(tagsOf(path).value("Exif.Image.Orientation"), "1");
        // Read without applying any orientation: stored as shown.
        QImageReader raw(path);
        raw.setAutoTransform(false);
        const QImage stored = raw.read();
        QCOMPARE(stored.size(), shown.size());
        QCOMPARE(markAt(stored), markAt(shown));
    }

    // BMP is the only target expected to drop both the EXIF data and the colour profile. PNG, JPEG
    // and TIFF keep both, also when the format changes.
    void anotherFormatKeepsWhatItCanHold_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("keepsExif");
        QTest::addColumn<bool>("keepsProfile");
        QTest::newRow("PNG to PNG") << "a.png"
                                    << "b.png" << true << true;
        QTest::newRow("JPEG to PNG") << "a.jpg"
                                     << "b.png" << true << true;
        QTest::newRow("PNG to JPEG") << "a.png"
                                     << "b.jpg" << true << true;
        QTest::newRow("JPEG to TIFF") << "a.jpg"
                                      << "b.tif" << true << true;
        QTest::newRow("JPEG to BMP") << "a.jpg"
                                     << "b.bmp" << false << false;
    }
    void anotherFormatKeepsWhatItCanHold() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, keepsExif);
        QFETCH(bool, keepsProfile);
        fixture::Root root;
        const QString source = root.at(from), target = root.at(to);
        const QSize size(40, 30);
        // section('.', 1) takes the extension, such as "png" from "a.png", as the format in which
        // the source is written with camera tags.
        fixture::writeFile(source, pictureWith(marked(size), from.section('.', 1), cameraTags(size)));
        framework::savePicture(framework::loadPicture(source), target, {source, framework::Orientation{}});
        QCOMPARE(framework::loadPicture(target).size(), size);
        QCOMPARE(tagsOf(target).value("Exif.Image.Make") == "Kamerafabrik", keepsExif);
        QCOMPARE(iccOf(target) == QColorSpace(QColorSpace::DisplayP3).iccProfile(), keepsProfile);
    }

    void aSourceWithoutMetadataGivesTheEncodedFile() {
        fixture::Root root;
        const QString path = root.at("a.png");
        fixture::writePicture(path, {8, 8});
        // With no orientation and a plain source, pictureFile must return exactly the bytes
        // encodePicture gives for the target name, so nothing is added.
        const QImage picture = framework::loadPicture(path);
        QCOMPARE(framework::pictureFile(picture, root.at("b.png"), {path, std::nullopt}),
                 framework::encodePicture(picture, "b.png", 90));
    }

    void wideGamutPicturesAreShownInTheScreensColours() {
        QImage p3(4, 4, QImage::Format_RGB32);
        p3.fill(qRgb(0, 200, 0));
        p3.setColorSpace(QColorSpace::DisplayP3);
        framework::ImageView view;
        // The view keeps the P3 picture unchanged for editing. Only the first entry of levels() is
        // converted for the screen.
        view.setBitmap(p3);
        // The picture keeps its own colours for editing and saving; the screen gets sRGB.
        QCOMPARE(view.bitmap().colorSpace(), QColorSpace(QColorSpace::DisplayP3));
        QCOMPARE(view.bitmap().pixel(0, 0), qRgb(0, 200, 0));
        const QImage shown = view.levels().first();
        QCOMPARE(shown.colorSpace(), QColorSpace(QColorSpace::SRgb));
        // P3's green lies outside sRGB: its red goes below 0 and is clipped, its green grows.
        QVERIFY2(QColor(shown.pixel(0, 0)).green() > 200, qPrintable(QColor(shown.pixel(0, 0)).name()));
        // The same pixels relabelled as sRGB must come out of forScreen unchanged, so conversion
        // happens only for a colour space other than sRGB.
        QImage srgb = p3;
        srgb.setColorSpace(QColorSpace::SRgb);
        QVERIFY(framework::forScreen(srgb).pixel(0, 0) == qRgb(0, 200, 0));
    }
};

// The moc output is included because the Q_OBJECT test class is declared in this .cpp.
KOLIBRA_TEST_MAIN(TestPhoto)
#include "test_photo.moc"
