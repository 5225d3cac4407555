/*
 * Looks a colour up among sixteen exact values, red in the low byte; a value with any bit set in
 * the top byte gets nullptr, and the names returned are literals nobody must free.
 */
#include "convert/HtmlColor.h"

const char *HtmlColorName(TColor rgb)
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
