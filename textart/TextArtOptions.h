#pragma once

#include <QString>
#include <cstdint>

// How the Text Art page reads its controls into the options of a rendering.

// True when nothing but characters of code 0 to 32 is left once they are
// trimmed from both ends.
bool IsBlankCharText(const QString &text);

// The chosen size in points; fails with "'<text>' is not a valid integer
// value" when the text is not a whole number.
std::int32_t FontSizeFromText(const QString &text);

// The effect code of the effect list's chosen index; "Striking" for any
// index outside the list, none chosen included.
std::uint8_t EffectFromIndex(int index);
