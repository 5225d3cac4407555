#pragma once

#include <cstdint>

// The text modes of the Image Convertor page's text-mode list, in its order:
// the custom text, or characters drawn at random from a set, or "0" and "1"
// in turn.
enum class TextMode : std::uint8_t { CustomText, RandomChar, CapitalLetters, SmallLetters, Numeric, ZeroAndOne };
