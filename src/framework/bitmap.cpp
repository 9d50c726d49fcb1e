#include "framework/bitmap.h"

#include "platform/platform.h"

#include <QFile>
#include <QImageReader>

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

QImage loadPicture(const QString& path) {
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
    // Finding the size may read to the end (GIF); only the decoding itself is watched.
    file.watch(reader.format() == "bmp");
    QImage picture = reader.read();
    if (picture.isNull())
        fail(QStringLiteral("Billedet %1 kan ikke læses: %2").arg(path, reader.errorString()));
    if (file.cutShort())
        fail(QStringLiteral("Billedet %1 er ufuldstændigt.").arg(path));
    return picture;
}

}  // namespace framework
