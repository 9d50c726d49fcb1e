#include "framework/bitmap.h"

#include "framework/imageview.h"
#include "platform/platform.h"

#include <QFile>
#include <QImageReader>

#include <cmath>
#include <stdexcept>

namespace framework {

namespace {

[[noreturn]] void fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

// Qt's JPEG, GIF and BMP decoders hand back what they got of a file that is cut short, filling the
// rest. A decoder that asks for more once the file is used up, or a BMP row that comes out short,
// tells that the file ended early. The decoder's reads reach this device one by one; the file
// beneath is buffered, for the decoders that read a byte at a time (BMP run lengths).
class WatchedFile : public QIODevice {
public:
    explicit WatchedFile(const QString& path) : file_(path) {}
    bool open() {
        return file_.open(QIODevice::ReadOnly) && QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return file_.size(); }
    bool seek(qint64 pos) override { return QIODevice::seek(pos) && file_.seek(pos); }
    // From now on; exact: every read must be served in full.
    void watch(bool exact) {
        watching_ = true;
        exact_ = exact;
    }
    bool cutShort() const { return cutShort_; }

protected:
    qint64 readData(char* data, qint64 size) override {
        const bool atEnd = file_.atEnd();
        const qint64 got = file_.read(data, size);
        if (watching_ && size > 0 && (atEnd || (exact_ && got < size)))
            cutShort_ = true;
        return got;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile file_;
    bool watching_ = false;
    bool exact_ = false;
    bool cutShort_ = false;
};

}  // namespace

namespace {

// The decoder's own scaling of a JPEG: 1/2, 1/4 or 1/8, the smallest that is still at least the
// shown size. Qt's JPEG reader takes the factor from the size asked for and then scales to that size
// quickly and roughly, so the size asked for is what the factor gives, rounded down (a pixel less
// than the decoder makes at an odd edge, at most).
QSize decoderScaled(QSize stored, float scale) {
    const QSize shown(int(std::ceil(stored.width() * double(scale))), int(std::ceil(stored.height() * double(scale))));
    for (int factor : {8, 4, 2})
        if (stored.width() / factor >= shown.width() && stored.height() / factor >= shown.height())
            return stored / factor;
    return {};
}

struct Decoded {
    QImage image;
    QSize size;  // of the picture itself, when the image is a smaller copy
};

Decoded decode(const QString& path, const ScaleFor& scaleFor) {
    // A pipe or a socket would block the reader, a folder or a dangling link is no picture.
    if (!platform::fileExists(path))
        fail(QStringLiteral("%1 er ikke en fil.").arg(path));
    QImageReader::setAllocationLimit(maxPictureMegabytes);
    WatchedFile file(path);
    if (!file.open())
        fail(QStringLiteral("Filen %1 kan ikke læses.").arg(path));
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    // The declared size is checked before anything is allocated.
    const QSize declared = reader.size();
    if (declared.isValid() && qint64(declared.width()) * declared.height() * 4 > qint64(maxPictureMegabytes) << 20)
        fail(QStringLiteral("Billedet %1 er for stort (%2 x %3).")
                 .arg(path)
                 .arg(declared.width())
                 .arg(declared.height()));
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize oriented = turned ? declared.transposed() : declared;
    if (scaleFor && declared.isValid() && reader.format() == "jpeg")
        if (const QSize smaller = decoderScaled(declared, scaleFor(oriented)); smaller.isValid())
            reader.setScaledSize(smaller);
    // Finding the size may read to the end (GIF); only the decoding itself is watched.
    file.watch(reader.format() == "bmp");
    QImage picture = reader.read();
    if (picture.isNull())
        fail(QStringLiteral("Billedet %1 kan ikke læses: %2").arg(path, reader.errorString()));
    if (file.cutShort())
        fail(QStringLiteral("Billedet %1 er ufuldstændigt.").arg(path));
    const QSize size = reader.scaledSize().isValid() ? oriented : picture.size();
    return {std::move(picture), size};
}

}  // namespace

QImage loadPicture(const QString& path) { return decode(path, {}).image; }

qint64 Picture::bytes() const {
    qint64 sum = 0;
    for (const QImage& level : levels)
        sum += level.sizeInBytes();
    return sum;
}

Picture decodePicture(const QString& path, const ScaleFor& scaleFor) {
    Picture picture;
    try {
        Decoded decoded = decode(path, scaleFor);
        picture.image = std::move(decoded.image);
        picture.size = decoded.size;
        picture.levels = viewLevels(picture.image, picture.size);
    } catch (const std::exception& failure) {
        picture = Picture{};
        picture.failure = QString::fromStdString(failure.what());
    }
    return picture;
}

}  // namespace framework
