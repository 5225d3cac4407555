#pragma once

#include <QChar>
#include <QStringView>

// Blanks and control characters: code points up to U+0020. Unlike
// QString::trimmed this leaves U+007F and Unicode spaces such as U+00A0,
// and takes every control character below the blank.
constexpr bool IsLowChar(QChar c)
{
    return c.unicode() <= 0x20;
}

// The text without low characters at both ends.
QStringView TrimLow(QStringView text);

// The text without low characters at its end.
QStringView TrimLowRight(QStringView text);
