// The settings file: any file is taken line by line as far as it goes, and the settings written
// from what was taken read back whole and the same.

#include "common.h"

#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    settings::Values values;
    settings::fromLines(fuzz::linesOf(data, size), values);
    settings::Values again;
    const int taken = settings::fromLines(fuzz::writtenAndRead(settings::toLines(values)), again);
    fuzz::check(taken == settings::lineCount, "the settings written do not read again");
    fuzz::check(again == values, "the settings written read back otherwise");
    return 0;
}
