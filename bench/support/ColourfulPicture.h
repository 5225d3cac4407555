#pragma once

#include "platform/Raster.h"

// Every pixel differs from its neighbours, so every pixel opens a colour run.
inline Bitmap24 ColourfulPicture(int width, int height)
{
    Bitmap24 picture = NewBitmap24(width, height);
    for (int y = 0; y < height; ++y) {
        uchar *row = picture.scanLine(y);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = static_cast<uchar>(x * 7 + y);
            row[3 * x + 1] = static_cast<uchar>(y * 3 + x * 5);
            row[3 * x + 2] = static_cast<uchar>((x ^ y) * 11);
        }
    }
    return picture;
}
