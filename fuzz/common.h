#pragma once
// What the fuzz targets share: the input as a file, the lines written and read again, and a check
// that stops the run with a finding.

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Stops the run: libFuzzer keeps the input that did it.
void check(bool holds, const char* what);
// The input as a file, in the run's own scratch folder (in memory where /dev/shm is).
QString fileOf(const uint8_t* data, size_t size);
// The lines the program reads from the input.
QStringList linesOf(const uint8_t* data, size_t size);
// The lines as the program writes them to a file and reads them again.
QStringList writtenAndRead(const QStringList& lines);

}  // namespace fuzz
