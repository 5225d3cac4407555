/*
 * Turns list positions, stale or missing ones included, into usable selections.
 */
#include "convert/ConvertPageRules.h"

int StoredFontSelection(OutputFormat format, int storedIndex, int count)
{
    // With 5 fonts, index 7 becomes 0 here but gives -1 for HTML; an empty list gives -1 for all.
    if (format != OutputFormat::Html && storedIndex >= count)
        storedIndex = 0;
    return storedIndex >= 0 && storedIndex < count ? storedIndex : -1;
}

TextMode CharModeFromListIndex(int index)
{
    constexpr int last = static_cast<int>(TextMode::ZeroAndOne);
    return index >= 0 && index <= last ? static_cast<TextMode>(index) : TextMode::CustomText;
}
