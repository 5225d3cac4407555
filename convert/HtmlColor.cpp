#include "convert/HtmlColor.h"

#include <cstring>

namespace {
// The sixteen colours HTML names, by their colour value.
const char *htmlName(TColor rgb)
{
    switch (rgb) {
    case 0x000000: return "Black";
    case 0x000080: return "Maroon";
    case 0x008000: return "Green";
    case 0x008080: return "Olive";
    case 0x800000: return "Navy";
    case 0x800080: return "Purple";
    case 0x808000: return "Teal";
    case 0x808080: return "Gray";
    case 0xC0C0C0: return "Silver";
    case 0x0000FF: return "Red";
    case 0x00FF00: return "Lime";
    case 0x00FFFF: return "Yellow";
    case 0xFF0000: return "Blue";
    case 0xFF00FF: return "Fuchsia";
    case 0xFFFF00: return "Aqua";
    case 0xFFFFFF: return "White";
    default: return nullptr;
    }
}

char *writeHexByte(char *out, unsigned byte)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    *out++ = kDigits[byte >> 4];
    *out++ = kDigits[byte & 0xF];
    return out;
}
} // namespace

qsizetype WriteHtmlColor(char *out, TColor rgb)
{
    if (const char *name = htmlName(rgb)) {
        const std::size_t length = std::strlen(name);
        std::memcpy(out, name, length);
        return static_cast<qsizetype>(length);
    }
    char *p = out;
    *p++ = '#';
    p = writeHexByte(p, rgb & 0xFF);
    p = writeHexByte(p, (rgb >> 8) & 0xFF);
    p = writeHexByte(p, (rgb >> 16) & 0xFF);
    return p - out;
}
