// Picture loading through our own loader: any file gives a picture or a failure, never a fault.

#include "common.h"

#include "framework/bitmap.h"

#include <QFile>

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::scratchFile(QStringLiteral("billede"));
    QFile file(path);
    const QByteArray bytes = fuzz::bytesOf(data, size);
    fuzz::check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the input cannot be written");
    file.close();
    try {
        fuzz::check(!framework::loadPicture(path).isNull(), "a picture loaded without a failure is empty");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
