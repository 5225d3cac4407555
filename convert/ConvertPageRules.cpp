/*
 * Answers the page's questions about formats, fonts and text modes with functions that keep no
 * state. The format functions share one constant table, searched by name or indexed by button.
 * Index functions turn an unusable list index into a fixed fallback instead of failing.
 */
#include "convert/ConvertPageRules.h"

#include <array>

namespace {
struct FormatEntry {
    FormatButton button;
    const char *name;
    std::uint8_t outputFmt;
};

// Entries must stand in the order of the enum's numbers, because entry() uses the button as an
// index.
constexpr std::array<FormatEntry, 4> kFormats {{
    {FormatButton::Html, "Html", 0},
    {FormatButton::Ascii, "ASCII", 3},
    {FormatButton::Rtf, "Rtf", 2},
    {FormatButton::Bmp, "Bmp", 1},
}};

const FormatEntry &entry(FormatButton button)
{
    // at() throws std::out_of_range for a number outside the table.
    return kFormats.at(static_cast<std::size_t>(button));
}
} // namespace

QStringView TrimLow(QStringView text)
{
    while (!text.isEmpty() && text.front().unicode() <= 32)
        text = text.mid(1);
    while (!text.isEmpty() && text.back().unicode() <= 32)
        text.chop(1);
    return text;
}

std::optional<FormatButton> FormatButtonFromName(const QString &name)
{
    for (const FormatEntry &format : kFormats) {
        if (name == QLatin1String(format.name))
            return format.button;
    }
    return std::nullopt;
}

QString FormatButtonName(FormatButton button) { return QLatin1String(entry(button).name); }

std::uint8_t OutputFmtFromButton(FormatButton button) { return entry(button).outputFmt; }

bool FormatUsesFont(FormatButton button) { return button != FormatButton::Ascii; }

int StoredFontSelection(FormatButton button, int storedIndex, int count)
{
    // With 5 fonts and a stored index of 7, Rtf selects 0 but Html ends at -1; an empty list gives
    // -1 for every format.
    if (button != FormatButton::Html && storedIndex >= count)
        storedIndex = 0;
    return storedIndex >= 0 && storedIndex < count ? storedIndex : -1;
}

std::uint8_t CharModeFromListIndex(int index)
{
    return index >= 0 && index <= 5 ? static_cast<std::uint8_t>(index) : 0;
}
