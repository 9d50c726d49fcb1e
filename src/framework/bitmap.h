#pragma once
// Pictures read from files, changed and written back.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

class QIODevice;

#include <functional>

namespace framework {

// The memory a picture may take at the peak of its decoding, the copies made for the view included,
// and all decodings at once together: a 100-megapixel photo fits, a decompression bomb does not.
inline constexpr int maxPictureMegabytes = 1024;

// What the decoded pictures kept for stepping may take together; a few whole 24-megapixel photos fit.
inline constexpr int pictureCacheMegabytes = 400;

// Decodes the picture file with its EXIF orientation applied. Throws a platform::Failure that names
// the file and why, when the name is no regular file or cannot be read, the file is no picture the
// decoders know, is damaged or cut short, or declares a size whose decoding would pass the budget.
QImage loadPicture(const QString& path);

// The display scale a picture of this size (EXIF orientation applied) is to be shown at.
using ScaleFor = std::function<float(QSize picture)>;

// A picture decoded for the view: the picture itself, or a copy no smaller than it is shown, with its
// halvings for painting.
struct Picture {
    QImage image;
    QSize size;            // the picture's own size, EXIF orientation applied
    QList<QImage> levels;  // image and its halvings
    QString failure;       // the file and why it could not be had, a line for the user; the rest is empty then
    bool whole() const { return failure.isEmpty() && image.size() == size; }
    qint64 bytes() const;
    // Throws the failure, if any, as a platform::Failure: the standard report shows it as its third line.
    void throwFailure() const;
};

// Decodes the picture for showing at scaleFor's scale: a JPEG shown smaller than itself is decoded
// by the decoder's own scaling, at no less than the shown size; anything else whole, as is the
// picture without scaleFor. Never throws: a failure is told in failure.
Picture decodePicture(const QString& path, const ScaleFor& scaleFor);
// A change refused because the new picture would not fit the budget beside the one it is made from.
// Thrown before anything is allocated; the picture it was to replace stays as it is.
class PictureTooLarge : public std::runtime_error {
public:
    explicit PictureTooLarge(QSize size);
    QSize size;
    // What the user is told, top line first.
    QStringList lines() const;
};

// Whether a new picture of this size (4 bytes a pixel) fits the budget beside sourceBytes, the
// picture it is made from: the peak of every change.
bool fitsBudget(QSize result, qint64 sourceBytes);
// Throws PictureTooLarge unless the new picture fits.
void checkBudget(QSize result, const QImage& source);

// The smallest upright rectangle that encloses a picture of this size turned by degrees, each side
// cut down to whole pixels.
QSize turnedSize(QSize size, double degrees);
// The picture turned about its centre by degrees, positive clockwise on screen. 0 changes nothing;
// whole quarter turns are exact (pixels moved, none mixed). Any other angle gives the enclosing
// rectangle of turnedSize, transparent where the turned picture does not cover it, drawn smoothly.
QImage turned(const QImage& picture, double degrees);

enum class Mirror {
    topToBottom,  // the rows in reverse order
    leftToRight,  // the columns in reverse order
};
QImage mirrored(const QImage& picture, Mirror way);

// A smooth scaled copy of exactly size. Throws when a side is below 1.
QImage scaledTo(const QImage& picture, QSize size);

// Writing: the format is the one the file name's extension names.

// A picture refused because no encoder writes the format its name asks for (GIF, for example).
class CannotWriteFormat : public std::runtime_error {
public:
    explicit CannotWriteFormat(const QString& path);
    QStringList lines() const { return lines_; }

private:
    explicit CannotWriteFormat(const QStringList& lines);
    QStringList lines_;
};

// The extension of a file name, lower-cased, without the dot; empty when there is none.
QString extensionOf(const QString& path);
// Whether pictures can be written in the format the file name's extension names.
bool canWrite(const QString& path);
// The file's bytes: the picture encoded in the format of path's extension, a JPEG with quality
// (1 to 100). Throws CannotWriteFormat, or std::runtime_error when the encoder fails.
QByteArray encodePicture(const QImage& picture, const QString& path, int jpegQuality);
// Whether the file name's extension names JPEG.
bool isJpegName(const QString& path);

// The quality (1 to 100) a JPEG was saved with, estimated from its luminance quantisation table as
// the libjpeg scale that comes closest; nothing when the data is no JPEG or holds no table.
std::optional<int> jpegQuality(QIODevice& jpeg);
std::optional<int> jpegQuality(const QString& path);
// Without an estimate, JPEGs are written at this quality: high enough that a save costs nothing
// the eye sees (Qt's own default of 75 does).
inline constexpr int defaultJpegQuality = 92;
// The quality for writing a JPEG made from the file source: its own where it can be told, else
// defaultJpegQuality.
int keptJpegQuality(const QString& source);

}  // namespace framework
