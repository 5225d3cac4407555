#include "convert/ConvertPageRules.h"

QStringView TrimLow(QStringView text)
{
    while (!text.isEmpty() && text.front().unicode() <= 32)
        text = text.mid(1);
    while (!text.isEmpty() && text.back().unicode() <= 32)
        text.chop(1);
    return text;
}

int StoredFontSelection(OutputFormat format, int storedIndex, int count)
{
    if (format != OutputFormat::Html && storedIndex >= count)
        storedIndex = 0;
    return storedIndex >= 0 && storedIndex < count ? storedIndex : -1;
}

std::uint8_t CharModeFromListIndex(int index)
{
    return index >= 0 && index <= 5 ? static_cast<std::uint8_t>(index) : 0;
}
