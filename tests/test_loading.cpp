#include "framework/bitmap.h"
#include "framework/imageview.h"
#include "framework/numbers.h"
#include "framework/pictureloader.h"
#include "framework/timer.h"
#include "shell/main.h"
#include "support/fixture.h"
#include "support/photos.h"
#include "viewer/bilUnit.h"
#include "viewer/viewer.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using framework::modalTest::shown;

namespace {

const QStringList standardFailure = {"Vi beklager!", "Der opstod en ukendt fejl."};

// A noisy picture, so that decoding it takes a while and a JPEG of it is no trifle.
void writeNoise(const QString& path, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = random.generate() | 0xFF000000;
    }
    QVERIFY(picture.save(path));
}

// The third line of the standard failure report of a picture that cannot be shown.
QStringList reportOf(const QString& line) { return standardFailure + QStringList{line}; }

// A name in the folder that is no file to read: a pipe, a socket or a device. The socket is
// left open while the test runs; the temporary folder goes with it.
void makeNoFile(const QString& path, const QString& kind) {
    const QByteArray name = QFile::encodeName(path);
    if (kind == "pipe") {
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
    } else if (kind == "socket") {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::copy(name.begin(), name.end(), address.sun_path);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        QCOMPARE(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    } else {
        QVERIFY(QFile::link("/dev/null", path));
    }
}

}  // namespace

class TestLoading : public QObject {
    Q_OBJECT
    std::unique_ptr<fixture::Root> root;

    QString at(const QString& name) const { return root->at("mappe/" + name); }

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
        QDir().mkpath(root->at("mappe"));
    }
    void cleanup() { root.reset(); }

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
        const framework::Picture picture = framework::decodePicture(at("foto.jpg"), [&](QSize size) {
            asked = size;
            return scale;
        });
        QCOMPARE(asked, QSize(800, 600));
        QCOMPARE(picture.size, QSize(800, 600));
        QCOMPARE(picture.image.size(), decoded);
        QCOMPARE(picture.whole(), decoded == QSize(800, 600));
        QCOMPARE(picture.levels.first().size(), decoded);
        // Red stays red whichever decoder made the copy.
        const QColor middle = picture.image.pixelColor(decoded.width() / 2, decoded.height() / 2);
        QVERIFY2(middle.red() > 240 && middle.green() < 15 && middle.blue() < 15, qPrintable(middle.name()));
        // Other formats and the whole picture asked for come whole.
        fixture::writePicture(at("foto.png"), {800, 600});
        QCOMPARE(framework::decodePicture(at("foto.png"), [&](QSize) { return scale; }).image.size(), QSize(800, 600));
        QCOMPARE(framework::decodePicture(at("foto.jpg"), {}).image.size(), QSize(800, 600));
    }

    void aTurnedJpegIsScaledInItsShownOrientation() {
        // 400 x 200 stored, four colours, turned upright by its EXIF orientation.
        QImage stored(400, 200, QImage::Format_RGB32);
        {
            QPainter paint(&stored);
            paint.fillRect(0, 0, 200, 100, Qt::red);
            paint.fillRect(200, 0, 200, 100, Qt::green);
            paint.fillRect(0, 100, 200, 100, Qt::blue);
            paint.fillRect(200, 100, 200, 100, Qt::yellow);
        }
        QBuffer jpeg;
        jpeg.open(QIODevice::WriteOnly);
        QVERIFY(QImageWriter(&jpeg, "jpg").write(stored));
        fixture::writeFile(at("stående.jpg"), photos::withOrientation(jpeg.data(), 6));
        QSize asked;
        const framework::Picture picture = framework::decodePicture(at("stående.jpg"), [&](QSize size) {
            asked = size;
            return 0.25f;
        });
        QCOMPARE(asked, QSize(200, 400));
        QCOMPARE(picture.size, QSize(200, 400));
        QCOMPARE(picture.image.size(), QSize(50, 100));
        // Each quarter where the whole picture has it.
        const QImage whole = framework::decodePicture(at("stående.jpg"), {}).image;
        for (const QPoint& quarter : {QPoint(1, 1), QPoint(3, 1), QPoint(1, 3), QPoint(3, 3)}) {
            const QColor copy = picture.image.pixelColor(quarter.x() * 50 / 4, quarter.y() * 100 / 4);
            const QColor big = whole.pixelColor(quarter.x() * 200 / 4, quarter.y() * 400 / 4);
            QVERIFY2(std::abs(copy.red() - big.red()) + std::abs(copy.green() - big.green()) +
                             std::abs(copy.blue() - big.blue()) <
                         30,
                     qPrintable(copy.name() + " " + big.name()));
        }
    }

    void aScreenCopyKeepsTheColourProfile() {
        QImage p3(800, 600, QImage::Format_RGB32);
        p3.fill(qRgb(0, 200, 0));
        p3.setColorSpace(QColorSpace::DisplayP3);
        QVERIFY(p3.save(at("p3.jpg")));
        const framework::Picture picture = framework::decodePicture(at("p3.jpg"), [](QSize) { return 0.2f; });
        QCOMPARE(picture.image.size(), QSize(200, 150));
        QCOMPARE(picture.image.colorSpace(), QColorSpace(QColorSpace::DisplayP3));
    }

    void aFailureIsToldNotThrown() {
        fixture::writeFile(at("ødelagt.jpg"), "ikke et billede");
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
        const float factor = fitFactor(view.width(), view.height(), 4000, 3000);
        QCOMPARE(bilform->Image->pictureSize(), QSize(4000, 3000));
        QVERIFY(bilform->Image->bitmap().width() < 4000);
        QVERIFY(bilform->Image->bitmap().width() >= 4000 * factor);
        QCOMPARE(bilform->w, 4000);
        QCOMPARE(bilform->scaleLabel->text(), framework::floatToStr(factor));
        bilform->scalePanelClick();
        QTRY_VERIFY(bilform->Image->holdsWholePicture());
        QCOMPARE(bilform->Image->bitmapScale(), 1.0f);

        bilform->aRight->trigger();
        QVERIFY(!bilform->Image->holdsWholePicture());
        QCOMPARE(bilform->fullPicture().size(), QSize(4000, 3000));
        QVERIFY(bilform->Image->holdsWholePicture());
    }

    void onlyTheNewestStepIsShown() {
        writeNoise(at("1.png"), {2500, 2500});
        fixture::writePicture(at("2.png"), {20, 10});
        showFolder();
        framework::PictureLoader::setWaitForEachLoad(false);
        bilform->LoadBillede(0);
        // The second step comes before the first picture can have been handed over.
        bilform->LoadBillede(1);
        QTRY_COMPARE(bilform->nummerLabel->text(), QStringLiteral("2"));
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
        QObject::connect(bilform, &Tbilform::pictureShown, bilform, [&](const QString& name) {
            const int k = mainform->theIndex;
            if (name != bilform->FilListe[k] || bilform->Image->pictureSize().width() != 1500 + k)
                wrong.append(name);
        });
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
        fixture::writePicture(at("1.png"), {20, 10}, Qt::blue);
        bilform->aLeft->trigger();
        QCOMPARE(bilform->Image->bitmap().pixelColor(0, 0), QColor(Qt::blue));
    }

    void aPictureThatCannotBeShownIsToldWithItsNameAndWhy_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");  // or what the name is, when it is no file
        QTest::addColumn<QString>("reason");
        const QByteArray jpeg = photos::plainJpeg({640, 480});
        // Within what Qt's BMP reader takes, past what this one may take at its peak.
        QTest::newRow("too large") << "stor.bmp" << photos::bmpHeaderOf(16000, 12000)
                                   << "det er for stort (16000 x 12000 pixel)";
        QTest::newRow("damaged: no width") << "ødelagt.jpg" << photos::plainJpeg({0, 480}) << "filen er ødelagt";
        QTest::newRow("cut short") << "halv.jpg" << jpeg.left(jpeg.size() / 2) << "filen er ufuldstændig";
        QTest::newRow("not a picture") << "y.png" << QByteArray("ikke et billede\n")
                                       << "filen er ikke et billede, programmet kan læse";
        QTest::newRow("empty") << "tom.png" << QByteArray() << "filen er ikke et billede, programmet kan læse";
        QTest::newRow("pipe") << "x.jpg" << QByteArray("pipe") << "det er ikke en almindelig fil, men en pipe";
        QTest::newRow("socket") << "s.jpg" << QByteArray("socket") << "det er ikke en almindelig fil, men en socket";
        QTest::newRow("device") << "null.jpg" << QByteArray("device") << "det er ikke en almindelig fil, men en enhed";
        QTest::newRow("no permission") << "låst.png" << QByteArray() << "adgang nægtet";
    }
    void aPictureThatCannotBeShownIsToldWithItsNameAndWhy() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = at(name);
        if (reason.startsWith("det er ikke en almindelig fil")) {
            makeNoFile(path, QString::fromLatin1(bytes));
        } else if (reason == "adgang nægtet") {
            // The picture is decoded on a worker thread, which reads as root whatever the test does.
            if (geteuid() == 0)
                QSKIP("root reads any file; anUnreadablePictureIsToldSo covers this on the test's own thread");
            fixture::writePicture(path, {20, 10});
            QVERIFY(QFile::setPermissions(path, {}));
        } else {
            fixture::writeFile(path, bytes);
        }
        showFolder();
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown().first().lines, reportOf(QStringLiteral("Billedet %1 kan ikke vises: %2.").arg(name, reason)));
        QCOMPARE(bilform->nummerLabel->text(), QStringLiteral("0"));
    }

    void anUnreadablePictureIsToldSo() {
        fixture::writePicture(at("låst.png"), {20, 10});
        QVERIFY(QFile::setPermissions(at("låst.png"), {}));
        const fixture::AsOrdinaryUser ordinary;
        QCOMPARE(framework::decodePicture(at("låst.png"), {}).failure,
                 QStringLiteral("Billedet låst.png kan ikke vises i fuld størrelse: adgang nægtet."));
    }

    void aPictureTooLargeToHoldWholeIsShownFromItsCopyAndRefusedWhole() {
        // 16000 x 12000, turned upright by its EXIF orientation: whole, with the turned copy and
        // the copies for painting, it would pass the budget; decoded at an eighth it takes 12 MB.
        fixture::writeFile(at("stor.jpg"), photos::withOrientation(photos::plainJpeg({16000, 12000}), 6));
        showFolder();
        QVERIFY(shown().isEmpty());
        QCOMPARE(bilform->Image->pictureSize(), QSize(12000, 16000));
        QCOMPARE(bilform->Image->bitmap().size(), QSize(1500, 2000));
        QCOMPARE(bilform->nummerLabel->text(), QStringLiteral("1"));
        const QStringList refused = reportOf(QStringLiteral(
            "Billedet stor.jpg kan ikke vises i fuld størrelse: det er for stort (12000 x 16000 pixel)."));
        // Real size: the copy stays in view, and the user is told why it is no sharper.
        bilform->scalePanelClick();
        QTRY_COMPARE(shown().size(), 1);
        QCOMPARE(shown().first().lines, refused);
        QCOMPARE(bilform->Image->bitmap().size(), QSize(1500, 2000));
        // Editing needs the whole picture: refused alike, and nothing is changed.
        bilform->aDrejMedUret->trigger();
        QCOMPARE(shown().size(), 2);
        QCOMPARE(shown().last().lines, refused);
        QVERIFY(!bilform->imageForandret);
        QCOMPARE(bilform->Image->bitmap().size(), QSize(1500, 2000));
    }

    void aBrokenPictureReadAheadIsReportedWhenSteppedTo() {
        fixture::writePicture(at("1.png"), {20, 10});
        fixture::writeFile(at("2.jpg"), "ikke et billede");
        showFolder();
        // Read ahead by now, and nothing said.
        QTest::qWait(200);
        QVERIFY(shown().isEmpty());
        bilform->aRight->trigger();
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown().first().lines,
                 reportOf("Billedet 2.jpg kan ikke vises: filen er ikke et billede, programmet kan læse."));
        // The labels stay with the picture in view.
        QCOMPARE(bilform->nummerLabel->text(), QStringLiteral("1"));
        QCOMPARE(bilform->theFilename, at("1.png"));
    }
};

KOLIBRA_TEST_MAIN(TestLoading)

#include "test_loading.moc"
