#include "common.h"

#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString scratchFile(const QString& name) {
    static const QTemporaryDir scratch(QDir(QStringLiteral("/dev/shm")).exists()
                                           ? QStringLiteral("/dev/shm/kolibra-fuzz-XXXXXX")
                                           : QDir::tempPath() + QStringLiteral("/kolibra-fuzz-XXXXXX"));
    return scratch.filePath(name);
}

void check(bool holds, const char* what) {
    if (holds)
        return;
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

QStringList writtenAndRead(const QStringList& lines) {
    const QString path = scratchFile(QStringLiteral("skrevet.txt"));
    platform::writeLines(path, lines);
    return platform::readLines(path);
}

QStringList linesOf(const QByteArray& bytes) {
    const QString path = scratchFile(QStringLiteral("input.txt"));
    QFile file(path);
    check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the input cannot be written");
    file.close();
    return platform::readLines(path);
}

}  // namespace fuzz
