// The line reader of every text file (settings, lists, position files): any bytes are read without
// fault, and the lines read, written as the program writes them, read back the same.

#include "common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList lines = fuzz::linesOf(data, size);
    fuzz::check(fuzz::writtenAndRead(lines) == lines, "the lines written read back otherwise");
    return 0;
}
