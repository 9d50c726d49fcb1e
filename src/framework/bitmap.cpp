#include "framework/bitmap.h"

#include "framework/imageview.h"
#include "framework/photo.h"
#include "platform/platform.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace framework {

namespace {

// Qt's JPEG, GIF and BMP decoders hand back what they got of a file that is cut short, filling the
// rest. A decoder that asks for more once the file is used up, or a BMP row that comes out short,
// tells that the file ended early. The decoder's reads reach this device one by one; the file
// beneath is buffered, for the decoders that read a byte at a time (BMP run lengths).
class WatchedFile : public QIODevice {
public:
    explicit WatchedFile(std::unique_ptr<QFile> file) : file_(std::move(file)) {
        QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return file_->size(); }
    bool seek(qint64 pos) override { return QIODevice::seek(pos) && file_->seek(pos); }
    // From now on; exact: every read must be served in full.
    void watch(bool exact) {
        watching_ = true;
        exact_ = exact;
    }
    bool cutShort() const { return cutShort_; }
    // The whole file, for a decoder of our own; the reader's place in it stays.
    QByteArray allBytes() {
        const qint64 at = file_->pos();
        file_->seek(0);
        QByteArray all = file_->readAll();
        file_->seek(at);
        return all;
    }

protected:
    qint64 readData(char* data, qint64 size) override {
        const bool atEnd = file_->atEnd();
        const qint64 got = file_->read(data, size);
        if (watching_ && size > 0 && (atEnd || (exact_ && got < size)))
            cutShort_ = true;
        return got;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::unique_ptr<QFile> file_;
    bool watching_ = false;
    bool exact_ = false;
    bool cutShort_ = false;
};

// The decoder's own scaling of a JPEG: 1/2, 1/4 or 1/8, the smallest that is still at least the
// shown size; 1 for none.
int decoderFactor(QSize stored, float scale) {
    const QSize shown(int(std::ceil(stored.width() * double(scale))), int(std::ceil(stored.height() * double(scale))));
    for (int factor : {8, 4, 2})
        if (stored.width() / factor >= shown.width() && stored.height() / factor >= shown.height())
            return factor;
    return 1;
}

// What the reader's automatic transformation does, for an image decoded without the reader.
QImage transformed(QImage image, QImageIOHandler::Transformations how) {
    image = std::move(image).mirrored(how & QImageIOHandler::TransformationMirror,
                                      how & QImageIOHandler::TransformationFlip);
    return how & QImageIOHandler::TransformationRotate90 ? image.transformed(QTransform().rotate(90)) : image;
}

// What decoding a picture of this size takes at its peak: the decoded picture, a copy in the
// screen's colours and that copy's halvings for painting, a third more. A copy turned by the EXIF
// orientation is made before these, and the unturned one let go, so it never adds more.
double decodingPeak(QSize size, QImage::Format format) {
    const int bytesPerPixel = std::max(4, QImage::toPixelFormat(format).bitsPerPixel() / 8);
    const double decoded = double(size.width()) * size.height() * bytesPerPixel;
    return decoded * 7 / 3;
}

// Room in the picture budget, shared by every decoding at once (the loader's two workers and this
// thread): each takes its peak before it allocates, and waits while the others leave too little.
// No one asks for more than the whole budget, or it would wait for ever.
class Room {
public:
    explicit Room(qint64 bytes) : bytes_(bytes) {
        std::unique_lock<std::mutex> lock(shared().mutex);
        shared().freed.wait(lock, [bytes] { return shared().taken + bytes <= budget(); });
        shared().taken += bytes;
    }
    Room(Room&& other) noexcept : bytes_(std::exchange(other.bytes_, 0)) {}
    Room& operator=(Room&&) = delete;
    ~Room() {
        if (!bytes_)
            return;
        {
            const std::lock_guard<std::mutex> lock(shared().mutex);
            shared().taken -= bytes_;
        }
        shared().freed.notify_all();
    }
    static qint64 budget() { return qint64(maxPictureMegabytes) << 20; }

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable freed;
        qint64 taken = 0;  // under mutex
    };
    static Shared& shared() {
        static Shared s;
        return s;
    }
    qint64 bytes_ = 0;
};

struct Decoded {
    QImage image;
    QSize size;  // of the picture itself, when the image is a smaller copy
    Room room;   // held until the picture is ready for the view
};

// The line the failure report adds: the picture by its name, and why.
[[noreturn]] void failPicture(const QString& path, bool whole, const QString& reason) {
    const QString what = whole ? QStringLiteral("kan ikke vises i fuld størrelse") : QStringLiteral("kan ikke vises");
    throw platform::Failure(
        QStringLiteral("Billedet %1 %2: %3.").arg(platform::shownName(path), what, reason).toStdString());
}

Decoded decode(const QString& path, const ScaleFor& scaleFor) {
    auto fail = [&](const QString& reason) { failPicture(path, !scaleFor, reason); };
    QString whyNot;
    std::unique_ptr<QFile> opened = platform::openForReading(path, whyNot);
    if (!opened)
        fail(whyNot);
    QImageReader::setAllocationLimit(maxPictureMegabytes);
    WatchedFile file(std::move(opened));
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    // Size and orientation are known before anything is allocated.
    const QSize declared = reader.size();
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize oriented = turned ? declared.transposed() : declared;
    QSize decoded = declared;
    int factor = 1;
    if (scaleFor && declared.isValid() && reader.format() == "jpeg")
        factor = decoderFactor(declared, scaleFor(oriented));
    if (factor > 1) {
        // Qt's reader takes the factor from the size asked for and then scales to that size
        // quickly and roughly, so the size asked for is what the factor gives, rounded down.
        decoded = declared / factor;
        reader.setScaledSize(decoded);
    }
    // Without a declared size, Qt's own allocation limit is all there is.
    const double peak = declared.isValid() ? decodingPeak(decoded, reader.imageFormat()) : 0;
    if (peak > Room::budget())
        fail(QStringLiteral("det er for stort (%1 x %2 pixel)").arg(oriented.width()).arg(oriented.height()));
    Room room{qint64(peak)};
    // libjpeg-turbo's own scaled decoding is the quickest way to a copy for the screen.
    if (factor > 1)
        if (auto image = turboScaled(file.allBytes(), factor))
            return {transformed(std::move(*image), reader.transformation()), oriented, std::move(room)};
    // Finding the size may read to the end (GIF); only the decoding itself is watched.
    file.watch(reader.format() == "bmp");
    QImage picture = reader.read();
    if (picture.isNull() && reader.error() == QImageReader::UnsupportedFormatError)
        fail(QStringLiteral("filen er ikke et billede, programmet kan læse"));
    if (file.cutShort())
        fail(QStringLiteral("filen er ufuldstændig"));
    if (picture.isNull())
        fail(QStringLiteral("filen er ødelagt"));
    const QSize size = reader.scaledSize().isValid() ? oriented : picture.size();
    return {std::move(picture), size, std::move(room)};
}

}  // namespace

QImage loadPicture(const QString& path) { return decode(path, {}).image; }

void Picture::throwFailure() const {
    if (!failure.isEmpty())
        throw platform::Failure(failure.toStdString());
}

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

PictureTooLarge::PictureTooLarge(QSize size)
    : std::runtime_error(QStringLiteral("Billedet ville blive %1 x %2 pixel, for stort til hukommelsen.")
                             .arg(size.width())
                             .arg(size.height())
                             .toStdString()),
      size(size) {}

QStringList PictureTooLarge::lines() const {
    return {
        QStringLiteral("Billedet ville blive %1 x %2 pixel stort.").arg(size.width()).arg(size.height()),
        QStringLiteral("Der er kun plads til billeder på %1 MB, så billedet er ikke ændret.").arg(maxPictureMegabytes)};
}

bool fitsBudget(QSize result, qint64 sourceBytes) {
    if (result.width() < 0 || result.height() < 0)
        return false;
    const qint64 budget = qint64(maxPictureMegabytes) << 20;
    // In two steps, so that no product of two huge sides can overflow.
    const qint64 pixels = qint64(result.width()) * result.height();
    return pixels <= budget / 4 && pixels * 4 + sourceBytes <= budget;
}

void checkBudget(QSize result, const QImage& source) {
    if (!fitsBudget(result, source.sizeInBytes()))
        throw PictureTooLarge(result);
}

namespace {

// A whole number of quarter turns, clockwise, 0 to 3; nothing for any other angle.
std::optional<int> quarterTurns(double degrees) {
    if (std::fmod(degrees, 90) != 0)
        return std::nullopt;
    return int(std::fmod(std::fmod(degrees / 90, 4) + 4, 4));
}

}  // namespace

QSize turnedSize(QSize size, double degrees) {
    if (const auto quarters = quarterTurns(degrees))
        return *quarters % 2 ? size.transposed() : size;
    const double radians = degrees * M_PI / 180;
    const double c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
    // A side that is a whole number but for the last bits of the sums keeps that number.
    const double slack = 1e-9;
    const double w = size.width() * c + size.height() * s + slack;
    const double h = size.width() * s + size.height() * c + slack;
    if (!(w < std::numeric_limits<int>::max() && h < std::numeric_limits<int>::max()))
        throw PictureTooLarge({std::numeric_limits<int>::max(), std::numeric_limits<int>::max()});
    return {int(w), int(h)};
}

QImage turned(const QImage& picture, double degrees) {
    if (degrees == 0 || picture.isNull())
        return picture;
    const QSize size = turnedSize(picture.size(), degrees);
    checkBudget(size, picture);
    if (const auto quarters = quarterTurns(degrees)) {
        if (*quarters == 0)
            return picture;
        // Qt moves the pixels of an exact quarter turn without mixing them.
        return picture.transformed(QTransform().rotate(90 * *quarters));
    }
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        throw std::runtime_error("Der er ikke hukommelse nok til det drejede billede.");
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    painter.rotate(degrees);
    painter.drawImage(QPointF(-picture.width() / 2.0, -picture.height() / 2.0), picture);
    return result;
}

QImage mirrored(const QImage& picture, Mirror way) {
    if (picture.isNull())
        return picture;
    checkBudget(picture.size(), picture);
    return way == Mirror::topToBottom ? picture.mirrored(false, true) : picture.mirrored(true, false);
}

QImage scaledTo(const QImage& picture, QSize size) {
    if (size.width() < 1 || size.height() < 1)
        throw std::runtime_error(QStringLiteral("Et billede på %1 x %2 pixel kan ikke laves.")
                                     .arg(size.width())
                                     .arg(size.height())
                                     .toStdString());
    if (picture.isNull())
        throw std::runtime_error("Der er intet billede at skalere.");
    checkBudget(size, picture);
    QImage result = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (result.isNull())
        throw std::runtime_error("Der er ikke hukommelse nok til det skalerede billede.");
    return result;
}

namespace {

QStringList cannotWriteLines(const QString& path) {
    const QString extension = extensionOf(path);
    const QString hint = QStringLiteral("Brug \"Gem som...\" og et andet efternavn, for eksempel .png eller .jpg.");
    if (extension.isEmpty())
        return {QStringLiteral("Filnavnet %1 har intet efternavn, der angiver et billedformat.").arg(path), hint};
    return {QStringLiteral("Billeder kan ikke gemmes i formatet %1 (.%2).").arg(extension.toUpper(), extension), hint};
}

}  // namespace

CannotWriteFormat::CannotWriteFormat(const QString& path) : CannotWriteFormat(cannotWriteLines(path)) {}

CannotWriteFormat::CannotWriteFormat(const QStringList& lines)
    : std::runtime_error(lines.join('\n').toStdString()), lines_(lines) {}

QString extensionOf(const QString& path) {
    const QString name = path.mid(path.lastIndexOf('/') + 1);
    const qsizetype dot = name.lastIndexOf('.');
    if (dot < 0)
        return QString();
    QString extension = name.mid(dot + 1);
    for (QChar& c : extension)
        if (c >= 'A' && c <= 'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    return extension;
}

bool canWrite(const QString& path) {
    const QString extension = extensionOf(path);
    return !extension.isEmpty() && QImageWriter::supportedImageFormats().contains(extension.toLatin1());
}

QByteArray encodePicture(const QImage& picture, const QString& path, int jpegQuality) {
    if (!canWrite(path))
        throw CannotWriteFormat(path);
    if (picture.isNull())
        throw std::runtime_error("Der er intet billede at gemme.");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, extensionOf(path).toLatin1());
    if (isJpegName(path))
        writer.setQuality(jpegQuality);
    if (!writer.write(picture))
        throw std::runtime_error(
            QStringLiteral("Billedet kan ikke gemmes som %1: %2").arg(path, writer.errorString()).toStdString());
    return bytes;
}

bool isJpegName(const QString& path) {
    const QString extension = extensionOf(path);
    return extension == "jpg" || extension == "jpeg";
}

namespace {

// The luminance table of the JPEG standard (Annex K), row by row, which libjpeg scales by the quality.
constexpr std::array<int, 64> standardLuminance = {
    16, 11,  10,  16, 24, 40, 51, 61, 12,  12,  14,  19,  26, 58, 60, 55,  14,  13,  16,  24, 40, 57,
    69, 56,  14,  17, 22, 29, 51, 87, 80,  62,  18,  22,  37, 56, 68, 109, 103, 77,  24,  35, 55, 64,
    81, 104, 113, 92, 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98,  112, 100, 103, 99};
// Files keep a table in zig-zag order: entry i is the value at row-by-row place zigzag[i].
constexpr std::array<int, 64> zigzag = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                        12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                        35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                        58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The table libjpeg writes for a quality (jpeg_set_quality with baseline tables), in file order.
std::array<int, 64> libjpegTable(int quality) {
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    std::array<int, 64> table{};
    for (int i = 0; i < 64; ++i)
        table[i] = std::clamp((standardLuminance[zigzag[i]] * scale + 50) / 100, 1, 255);
    return table;
}

std::optional<int> closestQuality(const std::array<int, 64>& table) {
    int best = 0;
    long bestError = -1;
    // From the top, so that of equally close qualities the higher one is taken.
    for (int quality = 100; quality >= 1; --quality) {
        const std::array<int, 64> candidate = libjpegTable(quality);
        long error = 0;
        for (int i = 0; i < 64; ++i)
            error += std::abs(candidate[i] - table[i]);
        if (bestError < 0 || error < bestError) {
            best = quality;
            bestError = error;
        }
    }
    return best;
}

}  // namespace

std::optional<int> jpegQuality(QIODevice& jpeg) {
    auto byte = [&jpeg]() -> int {
        char c;
        return jpeg.getChar(&c) ? quint8(c) : -1;
    };
    if (byte() != 0xFF || byte() != 0xD8)
        return std::nullopt;
    for (;;) {
        int marker = byte();
        if (marker != 0xFF)
            return std::nullopt;
        while (marker == 0xFF)
            marker = byte();
        // Markers that stand alone, without a length.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        // The scan begins, or the file ends: no table came before.
        if (marker < 0 || marker == 0xDA || marker == 0xD9)
            return std::nullopt;
        const int high = byte(), low = byte();
        if (high < 0 || low < 0)
            return std::nullopt;
        const int length = high << 8 | low;
        if (length < 2)
            return std::nullopt;
        if (marker != 0xDB) {
            if (!jpeg.seek(jpeg.pos() + length - 2))
                return std::nullopt;
            continue;
        }
        const QByteArray segment = jpeg.read(length - 2);
        if (segment.size() != length - 2)
            return std::nullopt;
        // One or more tables: a byte of precision and number, then 64 values of one or two bytes.
        for (qsizetype at = 0; at < segment.size();) {
            const int precision = quint8(segment[at]) >> 4, number = quint8(segment[at]) & 0x0F;
            const int size = precision ? 2 : 1;
            if (at + 1 + 64 * size > segment.size())
                return std::nullopt;
            if (number == 0) {
                std::array<int, 64> table{};
                for (int i = 0; i < 64; ++i) {
                    const qsizetype v = at + 1 + i * size;
                    table[i] = size == 2 ? quint8(segment[v]) << 8 | quint8(segment[v + 1]) : quint8(segment[v]);
                }
                return closestQuality(table);
            }
            at += 1 + 64 * size;
        }
    }
}

std::optional<int> jpegQuality(const QString& path) {
    if (!platform::fileExists(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return jpegQuality(file);
}

int keptJpegQuality(const QString& source) { return jpegQuality(source).value_or(defaultJpegQuality); }

}  // namespace framework
