#include "framework/photo.h"

#include "platform/platform.h"

#include <QColorSpace>
#include <QFile>
#include <QMap>

#include <turbojpeg.h>

// Exiv2 0.27 hands its images over in std::auto_ptr, in its headers and so in the calls here.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

#include <memory>

namespace framework {

Orientation Orientation::turn(int quarters) { return {false, ((quarters % 4) + 4) % 4}; }

Orientation Orientation::mirror(Mirror way) {
    // Top to bottom is left to right followed by half a turn.
    return way == Mirror::leftToRight ? Orientation{true, 0} : Orientation{true, 2};
}

Orientation Orientation::exif(int tag) {
    switch (tag) {
    case 2: return {true, 0};
    case 3: return {false, 2};
    case 4: return {true, 2};
    case 5: return {true, 3};
    case 6: return {false, 1};
    case 7: return {true, 1};
    case 8: return {false, 3};
    default: return {};
    }
}

Orientation Orientation::then(Orientation next) const {
    // A mirror reverses the sense of the turns made before it.
    return {mirrored != next.mirrored, turn(next.quarters + (next.mirrored ? -quarters : quarters)).quarters};
}

namespace {

TJXOP transformOf(Orientation o) {
    static const TJXOP plain[] = {TJXOP_NONE, TJXOP_ROT90, TJXOP_ROT180, TJXOP_ROT270};
    static const TJXOP mirrored[] = {TJXOP_HFLIP, TJXOP_TRANSVERSE, TJXOP_VFLIP, TJXOP_TRANSPOSE};
    return (o.mirrored ? mirrored : plain)[o.quarters];
}

using TurboHandle = std::unique_ptr<void, int (*)(tjhandle)>;

}  // namespace

std::optional<QByteArray> losslesslyTurned(const QByteArray& jpeg, Orientation orientation) {
    TurboHandle handle(tjInitTransform(), tjDestroy);
    if (!handle)
        return std::nullopt;
    tjtransform transform{};
    transform.op = transformOf(orientation);
    // Never cut off or smear an edge in a partial block: then the picture is encoded instead.
    transform.options = TJXOPT_PERFECT;
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    const int failed = tjTransform(handle.get(), reinterpret_cast<const unsigned char*>(jpeg.constData()), jpeg.size(),
                                   1, &out, &outSize, &transform, 0);
    std::optional<QByteArray> result;
    if (!failed)
        result = QByteArray(reinterpret_cast<const char*>(out), qsizetype(outSize));
    tjFree(out);
    return result;
}

namespace {

// Exiv2 reports what it meets to stderr; a viewer has no use for that.
void quietExiv2() {
    static const bool muted = [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        return true;
    }();
    (void)muted;
}

// The metadata of a file; nothing when it cannot be read.
std::unique_ptr<Exiv2::Image> metadataOf(const QString& path) {
    quietExiv2();
    if (!platform::fileExists(path))
        return nullptr;
    try {
        std::unique_ptr<Exiv2::Image> image(Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString()).release());
        if (image)
            image->readMetadata();
        return image;
    } catch (const Exiv2::AnyError&) {
        return nullptr;
    }
}

template <class Data, class Key>
void setIfThere(Data& data, const char* key, long value) {
    const auto found = data.findKey(Key(key));
    if (found != data.end())
        *found = static_cast<uint32_t>(value);
}

}  // namespace

int exifOrientation(const QString& path) {
    const std::unique_ptr<Exiv2::Image> image = metadataOf(path);
    if (!image)
        return 1;
    const Exiv2::ExifData& exif = image->exifData();
    const auto tag = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
    return tag != exif.end() && tag->count() > 0 ? int(tag->toLong()) : 1;
}

QByteArray withMetadataFrom(const QByteArray& encoded, const QString& source, QSize size) {
    const std::unique_ptr<Exiv2::Image> from = metadataOf(source);
    if (!from ||
        (from->exifData().empty() && from->iptcData().empty() && from->xmpData().empty() && !from->iccProfileDefined()))
        return encoded;
    Exiv2::ExifData exif = from->exifData();
    if (!exif.empty()) {
        exif["Exif.Image.Orientation"] = uint16_t(1);
        setIfThere<Exiv2::ExifData, Exiv2::ExifKey>(exif, "Exif.Photo.PixelXDimension", size.width());
        setIfThere<Exiv2::ExifData, Exiv2::ExifKey>(exif, "Exif.Photo.PixelYDimension", size.height());
        setIfThere<Exiv2::ExifData, Exiv2::ExifKey>(exif, "Exif.Image.ImageWidth", size.width());
        setIfThere<Exiv2::ExifData, Exiv2::ExifKey>(exif, "Exif.Image.ImageLength", size.height());
        Exiv2::ExifThumb(exif).erase();
    }
    Exiv2::XmpData xmp = from->xmpData();
    setIfThere<Exiv2::XmpData, Exiv2::XmpKey>(xmp, "Xmp.tiff.Orientation", 1);
    setIfThere<Exiv2::XmpData, Exiv2::XmpKey>(xmp, "Xmp.exif.PixelXDimension", size.width());
    setIfThere<Exiv2::XmpData, Exiv2::XmpKey>(xmp, "Xmp.exif.PixelYDimension", size.height());
    setIfThere<Exiv2::XmpData, Exiv2::XmpKey>(xmp, "Xmp.tiff.ImageWidth", size.width());
    setIfThere<Exiv2::XmpData, Exiv2::XmpKey>(xmp, "Xmp.tiff.ImageLength", size.height());
    try {
        std::unique_ptr<Exiv2::Image> to(
            Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(encoded.constData()), long(encoded.size()))
                .release());
        to->readMetadata();
        to->setExifData(exif);
        to->setIptcData(from->iptcData());
        to->setXmpData(xmp);
        // The encoder writes the picture's own colour profile, and a JPEG moved losslessly keeps its
        // markers; only where neither did is the source's added. Not to a PNG: Exiv2 0.27 writes a
        // chunk there that PNG readers refuse for its empty name.
        if (from->iccProfileDefined() && !to->iccProfileDefined() && to->mimeType() != "image/png")
            to->setIccProfile(*from->iccProfile());
        to->writeMetadata();
        Exiv2::BasicIo& io = to->io();
        io.seek(0, Exiv2::BasicIo::beg);
        const Exiv2::DataBuf written = io.read(long(io.size()));
        return QByteArray(reinterpret_cast<const char*>(written.pData_), written.size_);
    } catch (const Exiv2::AnyError&) {
        // A format that holds no metadata (BMP) is written without.
        return encoded;
    }
}

namespace {

// The ICC colour profile in the JPEG's header segments, before its first scan: APP2 segments
// numbered from 1, put together in their order. Empty without one or with one that is incomplete.
QByteArray colourProfile(const QByteArray& jpeg) {
    static const QByteArray icc("ICC_PROFILE", 12);
    QMap<int, QByteArray> chunks;
    int count = 0;
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF && uchar(jpeg[at + 1]) != 0xDA) {
        const int length = uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]);
        const qsizetype data = at + 4 + icc.size() + 2;
        if (uchar(jpeg[at + 1]) == 0xE2 && length >= icc.size() + 4 && data <= jpeg.size() &&
            jpeg.mid(at + 4, icc.size()) == icc) {
            count = uchar(jpeg[data - 1]);
            chunks.insert(uchar(jpeg[data - 2]), jpeg.mid(data, at + 2 + length - data));
        }
        at += 2 + length;
    }
    if (chunks.isEmpty() || chunks.size() != count || chunks.firstKey() != 1 || chunks.lastKey() != count)
        return {};
    QByteArray profile;
    for (const QByteArray& chunk : chunks)
        profile += chunk;
    return profile;
}

}  // namespace

std::optional<QImage> turboScaled(const QByteArray& jpeg, int factor) {
    if (!jpeg.startsWith("\xFF\xD8"))
        return std::nullopt;
    TurboHandle handle(tjInitDecompress(), tjDestroy);
    const auto* data = reinterpret_cast<const unsigned char*>(jpeg.constData());
    int width = 0, height = 0, subsampling = 0, colours = 0;
    if (!handle || tjDecompressHeader3(handle.get(), data, jpeg.size(), &width, &height, &subsampling, &colours) != 0 ||
        colours == TJCS_CMYK || colours == TJCS_YCCK)
        return std::nullopt;
    const tjscalingfactor scale{1, factor};
    QImage image(TJSCALED(width, scale), TJSCALED(height, scale), QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    // Format_RGB32 is 0xffRRGGBB in the machine's byte order.
    const int pixels = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRA : TJPF_ARGB;
    // Warnings count too: a file cut short is told by the caller's reader.
    if (tjDecompress2(handle.get(), data, jpeg.size(), image.bits(), image.width(), int(image.bytesPerLine()),
                      image.height(), pixels, 0) != 0)
        return std::nullopt;
    // The picture's own colours, converted for the screen as Qt's reader would have them.
    if (const QByteArray profile = colourProfile(jpeg); !profile.isEmpty())
        image.setColorSpace(QColorSpace::fromIccProfile(profile));
    return image;
}

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return platform::fileExists(path) && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The source JPEG moved as the picture was: nothing unless the source is still the JPEG the picture
// was read from and its blocks allow it.
std::optional<QByteArray> losslessly(const QSize& size, const PictureSource& source) {
    const QByteArray jpeg = fileBytes(source.path);
    if (!jpeg.startsWith("\xFF\xD8"))
        return std::nullopt;
    // The decoder turned the stored pixels upright first.
    const Orientation turns = Orientation::exif(exifOrientation(source.path)).then(*source.turns);
    TurboHandle handle(tjInitDecompress(), tjDestroy);
    int width = 0, height = 0, subsampling = 0, colours = 0;
    if (!handle || tjDecompressHeader3(handle.get(), reinterpret_cast<const unsigned char*>(jpeg.constData()),
                                       jpeg.size(), &width, &height, &subsampling, &colours) != 0)
        return std::nullopt;
    // A file replaced since it was read is not the picture's source any more.
    if (turns.applied({width, height}) != size)
        return std::nullopt;
    return losslesslyTurned(jpeg, turns);
}

}  // namespace

QByteArray pictureFile(const QImage& picture, const QString& path, const PictureSource& source) {
    if (!canWrite(path))
        throw CannotWriteFormat(path);
    std::optional<QByteArray> bytes;
    if (source.turns && isJpegName(path))
        bytes = losslessly(picture.size(), source);
    if (!bytes)
        bytes = encodePicture(picture, path, keptJpegQuality(source.path));
    return withMetadataFrom(*bytes, source.path, picture.size());
}

void savePicture(const QImage& picture, const QString& path, const PictureSource& source) {
    platform::writeFile(path, pictureFile(picture, path, source));
}

QImage forScreen(const QImage& picture) {
    const QColorSpace own = picture.colorSpace();
    if (!own.isValid() || own == QColorSpace(QColorSpace::SRgb))
        return picture;
    return picture.convertedToColorSpace(QColorSpace::SRgb);
}

}  // namespace framework
