#pragma once

#include "convert/rImgInfo.h"

// The colour value of one pixel of a 24-bit picture, from its R, G, B bytes.
inline TColor PixelColor(const uchar *rgb)
{
    return TColor(rgb[0]) | TColor(rgb[1]) << 8 | TColor(rgb[2]) << 16;
}
