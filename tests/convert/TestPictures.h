#pragma once

#include "platform/Raster.h"

#include <initializer_list>

// A picture of the given size with its pixels in reading order.
inline Bitmap24 pictureOf(int width, int height, std::initializer_list<QRgb> pixels)
{
    Bitmap24 picture = NewBitmap24(width, height);
    int i = 0;
    for (QRgb rgb : pixels) {
        picture.setPixel(i % width, i / width, rgb);
        ++i;
    }
    return picture;
}
