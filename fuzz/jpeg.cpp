// Any bytes given to the reader end in a picture or in its error, never in
// a crash, a hang or a huge allocation.
#include "platform/GlmError.h"
#include "platform/JpegFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        (void)ReadJpegData(bytes, QStringLiteral("fuzz.jpeg"));
    } catch (const GlmError &) {
    }
    return 0;
}
