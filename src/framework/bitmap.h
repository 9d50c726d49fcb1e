#pragma once
// Pictures read from files.

#include <QImage>
#include <QString>

namespace framework {

// The memory a decoded picture may take: a 100-megapixel photo fits, a decompression bomb does not.
inline constexpr int maxPictureMegabytes = 1024;

// Decodes the picture file with its EXIF orientation applied. Throws when the name is no regular
// file, the file is no picture the decoders know, is cut short, or declares a size too large to hold.
QImage loadPicture(const QString& path);

}  // namespace framework
