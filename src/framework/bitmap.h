#pragma once
// Pictures read from files.

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

namespace framework {

// The memory a decoded picture may take: a 100-megapixel photo fits, a decompression bomb does not.
inline constexpr int maxPictureMegabytes = 1024;

// What the decoded pictures kept for stepping may take together; a few whole 24-megapixel photos fit.
inline constexpr int pictureCacheMegabytes = 400;

// Decodes the picture file with its EXIF orientation applied. Throws when the name is no regular
// file, the file is no picture the decoders know, is cut short, or declares a size too large to hold.
QImage loadPicture(const QString& path);

// The display scale a picture of this size (EXIF orientation applied) is to be shown at.
using ScaleFor = std::function<float(QSize picture)>;

// A picture decoded for the view: the picture itself, or a copy no smaller than it is shown, with its
// halvings for painting.
struct Picture {
    QImage image;
    QSize size;            // the picture's own size, EXIF orientation applied
    QList<QImage> levels;  // image and its halvings
    QString failure;       // why it could not be had; the rest is empty then
    bool whole() const { return failure.isEmpty() && image.size() == size; }
    qint64 bytes() const;
};

// Decodes the picture for showing at scaleFor's scale: a JPEG shown smaller than itself is decoded
// by the decoder's own scaling, at no less than the shown size; anything else whole, as is the
// picture without scaleFor. Never throws: a failure is told in failure.
Picture decodePicture(const QString& path, const ScaleFor& scaleFor);

}  // namespace framework
