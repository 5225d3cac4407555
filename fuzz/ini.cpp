// Feeds arbitrary bytes to the settings-file reader and writer. Beyond not
// crashing, a written value must read back, and writing one key must leave
// every other key as it was.
#include "platform/IniText.h"
#include "platform/IntegerText.h"

#include <cstdint>
#include <cstdlib>

namespace {
void check(bool fact)
{
    if (!fact)
        std::abort();
}

void readEveryType(QByteArrayView content)
{
    for (const char *key : {"FontName", "FontSize", "Source", "WindowMax"}) {
        const auto value = FindIniValue(content, u"ConvertImage", QString::fromLatin1(key));
        if (value) {
            check(value->size() <= kIniValueMaxChars);
            (void)ReadInt32Text(*value);
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView content(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    readEveryType(content);

    const auto otherKey = FindIniValue(content, u"ConvertImage", u"FontSize");
    const auto otherSection = FindIniValue(content, u"FreeDraw", u"Source");
    const QByteArray written = SetIniValue(content, u"ConvertImage", u"Source", u"glyph mill");
    check(FindIniValue(written, u"convertimage", u"SOURCE") == QStringLiteral("glyph mill"));
    check(FindIniValue(written, u"ConvertImage", u"FontSize") == otherKey);
    check(FindIniValue(written, u"FreeDraw", u"Source") == otherSection);
    check(SetIniValue(written, u"ConvertImage", u"Source", u"glyph mill") == written);
    return 0;
}
