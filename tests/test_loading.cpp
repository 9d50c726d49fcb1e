/*
 * Tests picture loading in the viewer: `decodePicture`'s choice of decode scale through a
 * callback, its handling of EXIF orientation and broken files, and how `bilform` behaves when
 * steps, closing or file changes outrun background loads. Each test gets a fresh fixture root with
 * an empty "mappe" folder from `init`, writes pictures into it, and most then open that folder
 * through `showFolder` before driving `bilform` by its actions and `LoadBillede`. Tests that call
 * `setWaitForEachLoad(false)` let loads finish late, so they check that only the newest request
 * ever reaches the screen.
 */
#include "framework/bitmap.h"
#include "framework/imageview.h"
#include "framework/numbers.h"
#include "framework/pictureloader.h"
#include "framework/timer.h"
#include "shell/main.h"
#include "support/fixture.h"
#include "viewer/bilUnit.h"
#include "viewer/viewer.h"

#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QRandomGenerator>

using framework::modalTest::shown;

namespace {

// Lines expected in the single dialog raised when a broken picture is stepped to.
const QStringList standardFailure = {"Vi beklager!", "Der opstod en ukendt fejl."};

// A noisy picture, so that decoding it takes a while and a JPEG of it is no trifle.
void writeNoise(const QString& path, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    // A fixed seed writes the same pixels on every run, and the top byte is forced to 0xFF so each
    // RGB32 value is opaque.
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = random.generate() | 0xFF000000;
    }
    // On failure `QVERIFY` returns only from this helper, so the calling test goes on.
    QVERIFY(picture.save(path));
}

}  // namespace

class TestLoading : public QObject {
    Q_OBJECT
    std::unique_ptr<fixture::Root> root;

    QString at(const QString& name) const { return root->at("mappe/" + name); }

    // Fixes the main form's `Timer` interval and `bilW` and `bilH` before the folder opens, then
    // waits until `bilform` is exposed, so sizes taken from its layout, such as `visibleSize`, are
    // real.
    void showFolder() {
        root->start();
        mainform->Timer->setInterval(100000);
        mainform->bilW = 900;
        mainform->bilH = 500;
        viewer::showFolder(root->at("mappe"));
        QVERIFY(QTest::qWaitForWindowExposed(bilform));
    }

private Q_SLOTS:
    void init() {
        root = std::make_unique<fixture::Root>();
        // Every test starts from its own empty folder; `cleanup` drops the whole root.
        QDir().mkpath(root->at("mappe"));
    }
    void cleanup() { root.reset(); }

    // Rows give the shown scale for an 800 x 600 JPEG and the size it should decode at: the
    // smallest of 1/8, 1/4, 1/2 or whole that is not below the shown size. At 0.3 the view is 240
    // wide, a quarter gives 200, too small, so a half gives 400 x 300.
    void aJpegIsDecodedAtTheDecodersScaleNoSmallerThanShown_data() {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("an eighth") << 0.1f << QSize(100, 75);
        QTest::newRow("a quarter") << 0.2f << QSize(200, 150);
        QTest::newRow("a half, as a quarter would be too small") << 0.3f << QSize(400, 300);
        QTest::newRow("just below real size: whole") << 0.9f << QSize(800, 600);
        QTest::newRow("enlarged: whole") << 2.0f << QSize(800, 600);
    }
    void aJpegIsDecodedAtTheDecodersScaleNoSmallerThanShown() {
        QFETCH(float, scale);
        QFETCH(QSize, decoded);
        fixture::writePicture(at("foto.jpg"), {800, 600});
        QSize asked;
        // The callback receives the full picture size and returns the scale it will be shown at.
        const framework::Picture picture = framework::decodePicture(at("foto.jpg"), [&](QSize size) {
            asked = size;
            return scale;
        });
        QCOMPARE(asked, QSize(800, 600));
        QCOMPARE(picture.size, QSize(800, 600));
        QCOMPARE(picture.image.size(), decoded);
        // `whole()` holds only when the JPEG was decoded at full size, and the first level matches
        // the decoded image.
        QCOMPARE(picture.whole(), decoded == QSize(800, 600));
        QCOMPARE(picture.levels.first().size(), decoded);
        // Other formats and the whole picture asked for come whole.
        fixture::writePicture(at("foto.png"), {800, 600});
        // A PNG comes whole whatever scale is returned, and an empty callback also gives a whole
        // JPEG.
        QCOMPARE(framework::decodePicture(at("foto.png"), [&](QSize) { return scale; }).image.size(), QSize(800, 600));
        QCOMPARE(framework::decodePicture(at("foto.jpg"), {}).image.size(), QSize(800, 600));
    }

    void aTurnedJpegIsScaledInItsShownOrientation() {
        // 40 x 20 stored, turned upright by its EXIF orientation, as the picture tests' sample is.
        QImage stored(400, 200, QImage::Format_RGB32);
        stored.fill(Qt::green);
        QImageWriter writer(at("stående.jpg"));
        // The turn is written as the file's orientation, so the upright picture is 200 x 400; the
        // 0.25 scale then yields 50 x 100, proving the scale applies to the upright size.
        writer.setTransformation(QImageIOHandler::TransformationRotate90);
        QVERIFY(writer.write(stored));
        QSize asked;
        const framework::Picture picture = framework::decodePicture(at("stående.jpg"), [&](QSize size) {
            asked = size;
            return 0.25f;
        });
        QCOMPARE(asked, QSize(200, 400));
        QCOMPARE(picture.size, QSize(200, 400));
        QCOMPARE(picture.image.size(), QSize(50, 100));
    }

    void aFailureIsToldNotThrown() {
        fixture::writeFile(at("ødelagt.jpg"), "ikke et billede");
        // A file that isn't a picture yields failure text and a null image instead of an
        // exception.
        const framework::Picture picture = framework::decodePicture(at("ødelagt.jpg"), {});
        QVERIFY(!picture.failure.isEmpty());
        QVERIFY(picture.image.isNull());
    }

    void aBigPhotoIsShownFromACopyAndWholeForRealSizeAndEditing() {
        writeNoise(at("1.jpg"), {4000, 3000});
        QVERIFY(QFile::copy(at("1.jpg"), at("2.jpg")));
        showFolder();
        bilform->LoadBillede(0);  // in the view as laid out on screen
        const QSize view = bilform->Image->visibleSize();
        // The shown scale for fitting 4000 x 3000 into the view; the copy held must be narrower
        // than 4000 yet at least this wide.
        const float factor = fitFactor(view.width(), view.height(), 4000, 3000);
        QCOMPARE(bilform->Image->pictureSize(), QSize(4000, 3000));
        QVERIFY(bilform->Image->bitmap().width() < 4000);
        QVERIFY(bilform->Image->bitmap().width() >= 4000 * factor);
        QCOMPARE(bilform->w, 4000);
        QCOMPARE(bilform->scaleLabel->text(), framework::floatToStr(factor));
        bilform->scalePanelClick();
        // Real size needs the whole picture, which arrives asynchronously, hence the retrying
        // check.
        QTRY_VERIFY(bilform->Image->holdsWholePicture());
        QCOMPARE(bilform->Image->bitmapScale(), 1.0f);

        // Stepping to 2.jpg shows a reduced copy again, and `fullPicture()` then loads the whole
        // picture on demand and leaves it held.
        bilform->aRight->trigger();
        QVERIFY(!bilform->Image->holdsWholePicture());
        QCOMPARE(bilform->fullPicture().size(), QSize(4000, 3000));
        QVERIFY(bilform->Image->holdsWholePicture());
    }

    void onlyTheNewestStepIsShown() {
        writeNoise(at("1.png"), {2500, 2500});
        fixture::writePicture(at("2.png"), {20, 10});
        showFolder();
        // Loads now run in the background, so `LoadBillede` returns before its picture is handed
        // over.
        framework::PictureLoader::setWaitForEachLoad(false);
        bilform->LoadBillede(0);
        // The second step comes before the first picture can have been handed over.
        bilform->LoadBillede(1);
        QTRY_COMPARE(bilform->nummerLabel->text(), QStringLiteral("2"));
        // Gives the slow 2500 x 2500 load time to arrive late; it must not replace picture 2.
        QTest::qWait(300);
        QCOMPARE(bilform->Image->bitmap().size(), QSize(20, 10));
        QCOMPARE(bilform->nummerLabel->text(), QStringLiteral("2"));
        QCOMPARE(bilform->theFilename, at("2.png"));
    }

    void aHeldKeyShowsNoStalePictureAndEndsOnTheRightOne() {
        // Each picture known by its width; steps far faster than they decode.
        const int count = 8;
        for (int k = 0; k < count; ++k)
            writeNoise(at(QStringLiteral("%1.png").arg(k)), {1500 + k, 1500});
        showFolder();
        framework::PictureLoader::setWaitForEachLoad(false);
        QStringList wrong;
        // Every shown picture must match the current index by name and by its width of 1500 + k.
        QObject::connect(bilform, &Tbilform::pictureShown, bilform, [&](const QString& name) {
            const int k = mainform->theIndex;
            if (name != bilform->FilListe[k] || bilform->Image->pictureSize().width() != 1500 + k)
                wrong.append(name);
        });
        // 23 steps of 4 ms wrap round the 8 pictures from index 0 and end at 23 % 8 = 7, labelled
        // "8".
        for (int step = 0; step < 3 * count - 1; ++step) {
            bilform->aRight->trigger();
            QTest::qWait(4);
        }
        const int last = (3 * count - 1) % count;
        QTRY_COMPARE(bilform->theFilename, at(QStringLiteral("%1.png").arg(last)));
        QCOMPARE(bilform->Image->pictureSize().width(), 1500 + last);
        QCOMPARE(bilform->nummerLabel->text(), QString::number(last + 1));
        QCOMPARE(wrong, QStringList());
    }

    void aClosedViewerShowsNothingLate() {
        fixture::writePicture(at("1.png"), {20, 10});
        writeNoise(at("2.png"), {2500, 2500});
        showFolder();
        framework::PictureLoader::setWaitForEachLoad(false);
        // The close comes before the noisy picture 2 can be handed over, so half a second later
        // picture 1 and its label must still be shown.
        bilform->LoadBillede(1);
        bilform->close();
        QTest::qWait(500);
        QCOMPARE(bilform->Image->bitmap().size(), QSize(20, 10));
        QCOMPARE(bilform->nummerLabel->text(), QStringLiteral("1"));
    }

    void aFileReplacedOnDiskIsReadAgain() {
        fixture::writePicture(at("1.png"), {20, 10}, Qt::red);
        fixture::writePicture(at("2.png"), {20, 10});
        showFolder();
        QCOMPARE(bilform->Image->bitmap().pixelColor(0, 0), QColor(Qt::red));
        bilform->aRight->trigger();
        // Rewritten in blue while 2.png is shown; stepping back must read the file again instead
        // of reusing the red picture.
        fixture::writePicture(at("1.png"), {20, 10}, Qt::blue);
        bilform->aLeft->trigger();
        QCOMPARE(bilform->Image->bitmap().pixelColor(0, 0), QColor(Qt::blue));
    }

    void aBrokenPictureReadAheadIsReportedWhenSteppedTo() {
        fixture::writePicture(at("1.png"), {20, 10});
        fixture::writeFile(at("2.jpg"), "ikke et billede");
        showFolder();
        // Read ahead by now, and nothing said.
        QTest::qWait(200);
        // `shown()` lists the dialogs raised so far; reading 2.jpg ahead must raise none.
        QVERIFY(shown().isEmpty());
        bilform->aRight->trigger();
        // The failure is reported only once the broken picture is stepped to.
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown().first().lines, standardFailure);
        // The labels stay with the picture in view.
        QCOMPARE(bilform->nummerLabel->text(), QStringLiteral("1"));
        QCOMPARE(bilform->theFilename, at("1.png"));
    }
};

KOLIBRA_TEST_MAIN(TestLoading)

#include "test_loading.moc"
