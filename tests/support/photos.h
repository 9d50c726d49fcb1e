#pragma once
// Pictures for the tests of turning and saving: a marked corner to follow, and photos with the
// data a camera writes.

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <QSize>
#include <QString>

namespace photos {

// A grey picture with an 8 x 8 red block in its top-left corner, big enough to survive JPEG.
QImage marked(QSize size);
// The top-left corner of the red block, wherever it went; (-1, -1) without one.
QPoint markAt(const QImage& picture);

// Metadata by Exiv2 key, values as Exiv2 writes them as text.
using Tags = QMap<QString, QString>;
// What a camera writes, for a picture of this size: date taken, make, model, pixel size, a title
// in XMP and a caption in IPTC. The picture also gets a Display P3 colour profile.
Tags cameraTags(QSize size);
inline constexpr bool withThumbnail = true;
// The picture encoded in the format ("jpg", "png", "tif"), with the tags (and the P3 profile when
// there are any) and, in a JPEG, an EXIF thumbnail.
QByteArray pictureWith(const QImage& picture, const QString& format, const Tags& tags, bool thumbnail = false);
inline QByteArray jpegWith(const QImage& picture, const Tags& tags, bool thumbnail = false) {
    return pictureWith(picture, "jpg", tags, thumbnail);
}
// The tags of a file as Exiv2 reads them; "thumbnail" holds the EXIF thumbnail's type, if any.
Tags tagsOf(const QString& path);
// The ICC profile the file holds; empty without one.
QByteArray iccOf(const QString& path);
// A JPEG's entropy-coded data: from its first scan to its end.
QByteArray scanOf(const QByteArray& jpeg);

// An APP1 segment with a big-endian EXIF block holding just the orientation, after the start marker.
QByteArray withOrientation(const QByteArray& jpeg, quint16 orientation);
// A plain grey JPEG of any size, written directly and so in no time: every block is the grey of a
// zero DC and nothing else, two bits each, so a 16000 x 16000 picture takes 1.5 MB.
QByteArray plainJpeg(QSize size);
// The headers of an uncompressed BMP that claims the size given; no pixels follow.
QByteArray bmpHeaderOf(qint32 width, qint32 height);

}  // namespace photos
