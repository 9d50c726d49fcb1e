// Picture loading through our own loader: any file gives a picture or a failure, never a fault.

#include "common.h"

#include "framework/bitmap.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        fuzz::check(!framework::loadPicture(fuzz::fileOf(data, size)).isNull(),
                    "a picture loaded without a failure is empty");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
