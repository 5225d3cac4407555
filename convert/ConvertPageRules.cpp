#include "convert/ConvertPageRules.h"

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
