#pragma once

#include "convert/rImgInfo.h"

#include <QtGlobal>
#include <array>
#include <cstring>

inline constexpr qsizetype kHtmlColorMaxBytes = 7;

// The HTML colour name of an RGB value with a name, else nullptr.
const char *HtmlColorName(TColor rgb);

namespace HtmlColorDetail {
// Only bytes of 00, 80, C0 and FF make up a named colour.
inline constexpr std::array<bool, 256> kNamedByte = [] {
    std::array<bool, 256> named {};
    named[0x00] = named[0x80] = named[0xC0] = named[0xFF] = true;
    return named;
}();

inline constexpr std::array<std::array<char, 2>, 256> kHexPairs = [] {
    constexpr char digits[] = "0123456789ABCDEF";
    std::array<std::array<char, 2>, 256> pairs {};
    for (unsigned byte = 0; byte < 256; ++byte)
        pairs[byte] = {digits[byte >> 4], digits[byte & 0xF]};
    return pairs;
}();

inline bool mayBeNamed(TColor rgb)
{
    return kNamedByte[rgb & 0xFF] && kNamedByte[(rgb >> 8) & 0xFF] && kNamedByte[(rgb >> 16) & 0xFF];
}
} // namespace HtmlColorDetail

// The HTML colour of an RGB value written straight into out (room for
// kHtmlColorMaxBytes): the same text as ColorTextToHtml(ColorToString(rgb)),
// without building either string. Returns the number of bytes written. Inline,
// for the page writer calls it for nearly every pixel of a colourful picture.
inline qsizetype WriteHtmlColor(char *out, TColor rgb)
{
    using namespace HtmlColorDetail;
    if (const char *name = mayBeNamed(rgb) ? HtmlColorName(rgb) : nullptr) {
        const std::size_t length = std::strlen(name);
        std::memcpy(out, name, length);
        return static_cast<qsizetype>(length);
    }
    out[0] = '#';
    std::memcpy(out + 1, kHexPairs[rgb & 0xFF].data(), 2);
    std::memcpy(out + 3, kHexPairs[(rgb >> 8) & 0xFF].data(), 2);
    std::memcpy(out + 5, kHexPairs[(rgb >> 16) & 0xFF].data(), 2);
    return 7;
}
