#pragma once
// What the fuzz targets share: the input as bytes, a scratch folder, and a check that stops the run
// with a finding.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace fuzz {

QByteArray bytesOf(const uint8_t* data, size_t size);
// A file of the run's own scratch folder (in memory where /dev/shm is).
QString scratchFile(const QString& name);
// Stops the run: libFuzzer keeps the input that did it.
void check(bool holds, const char* what);
// The lines as the program writes them to a file and reads them again.
QStringList writtenAndRead(const QStringList& lines);
// What the program reads from a file holding the bytes.
QStringList linesOf(const QByteArray& bytes);

}  // namespace fuzz
