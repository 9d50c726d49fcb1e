// Picture loading through our own loader: any file gives a picture or a failure, never a fault.

#include "common.h"

#include "framework/bitmap.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString file = fuzz::fileOf(data, size);
    try {
        fuzz::check(!framework::loadPicture(file).isNull(), "a picture loaded without a failure is empty");
    } catch (const std::runtime_error&) {
    }
    // A copy for the screen goes another way for a JPEG (the decoder's own scaling).
    const framework::Picture copy = framework::decodePicture(file, [](QSize) { return 0.1f; });
    fuzz::check(!copy.failure.isEmpty() || !copy.image.isNull(), "a copy decoded without a failure is empty");
    return 0;
}
