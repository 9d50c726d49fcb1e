/*
 * Gives the fuzz targets one scratch folder per process, writes each input there as the file
 * "input", and passes lines through the program's own line writer and reader so a target can
 * compare them. check reports a broken property on stderr and aborts, which libFuzzer treats as a
 * crash.
 */
#include "common.h"

#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {

QString scratchFile(const QString& name) {
    // Built on the first call only, under /dev/shm when that folder exists and otherwise in the
    // system temp folder. Every later input overwrites the same files, and QTemporaryDir removes
    // the folder when the process ends.
    static const QTemporaryDir scratch(QDir(QStringLiteral("/dev/shm")).exists()
                                           ? QStringLiteral("/dev/shm/kolibra-fuzz-XXXXXX")
                                           : QDir::tempPath() + QStringLiteral("/kolibra-fuzz-XXXXXX"));
    return scratch.filePath(name);
}

}  // namespace

void check(bool holds, const char* what) {
    if (holds)
        return;
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

QString fileOf(const uint8_t* data, size_t size) {
    const QString path = scratchFile(QStringLiteral("input"));
    QFile file(path);
    // A failed open, a short write or a failed flush counts as a finding and stops the run.
    check(file.open(QIODevice::WriteOnly) &&
              file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size) && file.flush(),
          "the input cannot be written");
    return path;
}

QStringList linesOf(const uint8_t* data, size_t size) { return platform::readLines(fileOf(data, size)); }

QStringList writtenAndRead(const QStringList& lines) {
    const QString path = scratchFile(QStringLiteral("skrevet.txt"));
    platform::writeLines(path, lines);
    return platform::readLines(path);
}

}  // namespace fuzz

// Qt's decoders warn about every broken file they meet; a run meets millions.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // An empty handler drops every Qt message, warnings included.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}
