#pragma once

#include "convert/TextMode.h"

#include <QStringView>

// The character sets of the text modes 1 to 4, in this order. "0" stands
// twice in the first, so it is drawn twice as often as the others.
inline constexpr QStringView kCharSetRandom =
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567890!@#$%^&*()_+-{}[]|\\?/><.,";
inline constexpr QStringView kCharSetCapitals = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr QStringView kCharSetSmall = u"abcdefghijklmnopqrstuvwxyz";
inline constexpr QStringView kCharSetDigits = u"0123456789";

// The set of a text mode, or nothing for the modes without one (the custom
// text, "0 and 1").
QStringView CharSetOfMode(TextMode mode);
