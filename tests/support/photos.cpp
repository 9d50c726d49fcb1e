/*
 * Builds test pictures in memory and reads their metadata back through Exiv2. marked and markAt
 * make and find a red corner block, so a turn or mirror is checked by where the block lands.
 * pictureWith encodes with Qt, then reopens the bytes in Exiv2 to add EXIF, XMP and IPTC entries
 * and a thumbnail, and returns the rewritten bytes; tagsOf and iccOf read a saved file the same
 * way. The remaining functions assemble JPEG and BMP bytes by hand, so pictures of any size cost
 * no encoding time.
 */
#include "support/photos.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDataStream>
#include <QImageWriter>

// Exiv2 0.27 hands its images over in std::auto_ptr.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <memory>

namespace photos {

QImage marked(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    // The block is clipped with std::min, so a picture smaller than 8 x 8 is red wherever it
    // reaches.
    for (int y = 0; y < std::min(8, size.height()); ++y)
        for (int x = 0; x < std::min(8, size.width()); ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    return picture;
}

QPoint markAt(const QImage& picture) {
    int left = picture.width(), top = picture.height();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // A loose test rather than exact red, so the mark is still found after JPEG blurs its
            // colour; left and top start at width and height, which no pixel reaches, and are
            // minimised apart, giving the block's top-left corner or, when left stays at width,
            // none.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
        }
    return left < picture.width() ? QPoint(left, top) : QPoint(-1, -1);
}

Tags cameraTags(QSize size) {
    return {{"Exif.Photo.DateTimeOriginal", "2023:07:14 12:30:00"},
            {"Exif.Image.Make", "Kamerafabrik"},
            {"Exif.Image.Model", "K-1"},
            {"Exif.Image.Orientation", "1"},
            {"Exif.Photo.PixelXDimension", QString::number(size.width())},
            {"Exif.Photo.PixelYDimension", QString::number(size.height())},
            {"Xmp.dc.title", "lang=\"x-default\" Ferie"},
            {"Iptc.Application2.Caption", "Stranden"}};
}

namespace {

std::unique_ptr<Exiv2::Image> open(const QByteArray& bytes) {
    // Ownership is taken from Exiv2's returned pointer with release, so the image is freed when
    // the unique_ptr goes.
    std::unique_ptr<Exiv2::Image> image(
        Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes.constData()), long(bytes.size()))
            .release());
    image->readMetadata();
    return image;
}

QByteArray encoded(const QImage& picture, const QString& format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format.toLatin1()).write(picture);
    return bytes;
}

}  // namespace

QByteArray pictureWith(const QImage& picture, const QString& format, const Tags& tags, bool thumbnail) {
    // A camera's picture comes with its colour profile, which the encoder writes.
    QImage coloured = picture;
    // Only the Make tag decides the profile, so cameraTags' pictures get Display P3 while other
    // tag sets stay without one.
    if (tags.contains("Exif.Image.Make"))
        coloured.setColorSpace(QColorSpace::DisplayP3);
    const QByteArray plain = encoded(coloured, format);
    if (tags.isEmpty())
        return plain;
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    std::unique_ptr<Exiv2::Image> image = open(plain);
    for (auto tag = tags.begin(); tag != tags.end(); ++tag) {
        const std::string key = tag.key().toStdString(), value = tag.value().toStdString();
        // The key's prefix picks the metadata block; any key not starting with Exif. or Xmp. is
        // taken as IPTC.
        if (tag.key().startsWith("Exif."))
            image->exifData()[key] = value;
        else if (tag.key().startsWith("Xmp."))
            image->xmpData()[key] = value;
        else
            image->iptcData()[key] = value;
    }
    if (tags.contains("Exif.Image.Orientation"))
        image->exifData()["Exif.Image.Orientation"] = uint16_t(tags["Exif.Image.Orientation"].toInt());
    if (thumbnail) {
        // The thumbnail comes from the untouched picture, without the P3 profile, at 16 x 12
        // whatever the picture's shape.
        const QByteArray small = encoded(picture.scaled(16, 12), "jpg");
        Exiv2::ExifThumb(image->exifData())
            .setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(small.constData()), long(small.size()));
    }
    image->writeMetadata();
    Exiv2::BasicIo& io = image->io();
    // writeMetadata rewrites the image in its in-memory io, so the result is read back from
    // position 0 for the io's whole size.
    io.seek(0, Exiv2::BasicIo::beg);
    const Exiv2::DataBuf written = io.read(long(io.size()));
    return QByteArray(reinterpret_cast<const char*>(written.pData_), written.size_);
}

Tags tagsOf(const QString& path) {
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    std::unique_ptr<Exiv2::Image> image(Exiv2::ImageFactory::open(path.toStdString()).release());
    image->readMetadata();
    Tags tags;
    for (const Exiv2::Exifdatum& d : image->exifData())
        tags[QString::fromStdString(d.key())] = QString::fromStdString(d.toString());
    for (const Exiv2::Xmpdatum& d : image->xmpData())
        tags[QString::fromStdString(d.key())] = QString::fromStdString(d.toString());
    for (const Exiv2::Iptcdatum& d : image->iptcData())
        tags[QString::fromStdString(d.key())] = QString::fromStdString(d.toString());
    tags["thumbnail"] = QString::fromLatin1(Exiv2::ExifThumbC(image->exifData()).mimeType());
    return tags;
}

QByteArray iccOf(const QString& path) {
    std::unique_ptr<Exiv2::Image> image(Exiv2::ImageFactory::open(path.toStdString()).release());
    image->readMetadata();
    if (!image->iccProfileDefined())
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(image->iccProfile()->pData_), image->iccProfile()->size_);
}

QByteArray scanOf(const QByteArray& jpeg) { return jpeg.mid(jpeg.indexOf("\xFF\xDA")); }

QByteArray withOrientation(const QByteArray& jpeg, quint16 orientation) {
    // The fixed part is 24 bytes; with two orientation bytes, high first, and six zero bytes the
    // block is 32, and the length counts its own two bytes too: 34.
    QByteArray exif("Exif\0\0MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 24);
    exif += char(orientation >> 8);
    exif += char(orientation & 0xFF);
    exif += QByteArray(6, 0);
    const int length = int(exif.size()) + 2;
    // The APP1 segment goes in after the first two bytes, ahead of everything the JPEG already
    // had.
    return jpeg.left(2) + "\xFF\xE1" + char(length >> 8) + char(length & 0xFF) + exif + jpeg.mid(2);
}

QByteArray plainJpeg(QSize size) {
    auto segment = [](quint8 marker, const QByteArray& body) {
        const int length = int(body.size()) + 2;
        return QByteArray("\xFF") + char(marker) + char(length >> 8) + char(length & 0xFF) + body;
    };
    const QByteArray sides = QByteArray() + char(size.height() >> 8) + char(size.height() & 0xFF) +
                             char(size.width() >> 8) + char(size.width() & 0xFF);
    QByteArray jpeg("\xFF\xD8");
    jpeg += segment(0xDB, QByteArray(1, 0) + QByteArray(64, 1));
    // Y sampled 2 x 2, Cb and Cr once: an MCU of 16 x 16 pixels in six blocks.
    jpeg += segment(0xC0, QByteArray("\x08", 1) + sides + QByteArray("\x03\x01\x22\x00\x02\x11\x00\x03\x11\x00", 10));
    // One table for DC and one for AC, each with a single code "0": a zero DC and the end of block.
    const QByteArray oneCode = QByteArray(1, 1) + QByteArray(15, 0) + QByteArray(1, 0);
    jpeg += segment(0xC4, QByteArray(1, 0x00) + oneCode + QByteArray(1, 0x10) + oneCode);
    jpeg += segment(0xDA, QByteArray("\x03\x01\x00\x02\x00\x03\x00\x00\x3F\x00", 10));
    // For 100 x 100: 7 x 7 = 49 MCUs, 49 x 6 blocks x 2 bits = 588 bits, so 73 whole zero bytes
    // and 4 bits left; the last byte is 0xFF >> 4 = 0x0F, four zeros then ones.
    const qint64 mcus = qint64((size.width() + 15) / 16) * ((size.height() + 15) / 16);
    const qint64 bits = mcus * 6 * 2;
    jpeg += QByteArray(qsizetype(bits / 8), 0);
    // The last byte padded with ones.
    if (const int rest = int(bits % 8))
        jpeg += char(0xFF >> rest);
    return jpeg + "\xFF\xD9";
}

QByteArray bmpHeaderOf(qint32 width, qint32 height) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    // The file header takes 2 + 3 x 4 = 14 bytes and the info header 40, so the size and
    // pixel-offset fields of 54 cover exactly the headers.
    out << quint32(54) << quint32(0) << quint32(54);
    out << quint32(40) << width << height << quint16(1) << quint16(24) << quint32(0) << quint32(0) << qint32(2835)
        << qint32(2835) << quint32(0) << quint32(0);
    return bytes;
}

}  // namespace photos
