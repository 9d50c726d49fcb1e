#pragma once
// Saving a photo as photographers expect: JPEG quarter turns and mirrors without decoding, and the
// camera's data (EXIF, IPTC, XMP, the colour profile) carried over to the file written.

#include "framework/bitmap.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace framework {

// Where quarter turns and mirrors have taken a picture's pixels: first mirrored left to right when
// mirrored, then turned clockwise by quarters quarter turns. Its eight values are the eight EXIF
// orientations.
struct Orientation {
    bool mirrored = false;
    int quarters = 0;  // 0 to 3

    static Orientation turn(int quarters);
    static Orientation mirror(Mirror way);
    // What makes pixels stored with this EXIF orientation tag upright; 1 and unknown tags change nothing.
    static Orientation exif(int tag);
    // This, then next.
    Orientation then(Orientation next) const;
    QSize applied(QSize size) const { return quarters % 2 ? size.transposed() : size; }
    bool operator==(const Orientation&) const = default;
};

// The JPEG data with its blocks moved by the orientation, nothing decoded: bit for bit the same
// scan for every orientation that four of them make whole again. Every marker is copied. Nothing
// when the data is no JPEG, or an edge that the change moves lies in a partial block (the picture's
// size is no whole number of blocks that way), which would have to be cut off or smeared.
std::optional<QByteArray> losslesslyTurned(const QByteArray& jpeg, Orientation orientation);

// The EXIF orientation tag of the file (1 to 8); 1 when it has none or cannot be read.
int exifOrientation(const QString& path);

// The file's bytes with what the source file holds besides its pixels: EXIF, IPTC, XMP and the ICC
// colour profile (where the encoder did not write the picture's own), as far as the format of
// encoded takes them. The pixels are upright, so the
// orientation becomes 1; the pixel size tags say size; the EXIF thumbnail, which would show the
// old picture, is dropped. Unchanged when the source holds nothing or the format takes nothing.
QByteArray withMetadataFrom(const QByteArray& encoded, const QString& source, QSize size);

// Where a picture being saved came from, and how it was changed since.
struct PictureSource {
    QString path;  // the file it was read from, as it is now
    // Only quarter turns and mirrors since it was read: these; any other change: nothing.
    std::optional<Orientation> turns;
};

// The file a picture is saved as: a JPEG turned and mirrored only is moved losslessly from its
// source where the blocks allow it, anything else is encoded (a JPEG at its source's quality); the
// source's metadata is carried over. Throws CannotWriteFormat, or std::runtime_error.
QByteArray pictureFile(const QImage& picture, const QString& path, const PictureSource& source);
// Writes pictureFile and replaces the file atomically: a failure leaves the old file whole.
void savePicture(const QImage& picture, const QString& path, const PictureSource& source);

// A JPEG decoded by libjpeg-turbo at 1/factor of its stored size (sides rounded up), as stored,
// without its EXIF orientation, with its colour profile. Nothing for what the caller's own reader
// does better: CMYK, a damaged or cut-short file.
std::optional<QImage> turboScaled(const QByteArray& jpeg, int factor);

// The picture as the screen (sRGB) shows it: converted from its own colour profile when it has
// another one, so that a wide-gamut photo does not look dull.
QImage forScreen(const QImage& picture);

}  // namespace framework
