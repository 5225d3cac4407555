#pragma once

#include <QImage>

// A 24-bit picture with row access: scanLine(y) gives R, G, B bytes per
// pixel; rows are padded to 4 bytes (bytesPerLine()).
using Bitmap24 = QImage;
inline constexpr QImage::Format kBitmap24Format = QImage::Format_RGB888;

// An 8-bit gray raster: 0 black, 255 white, one byte a pixel.
using Gray8 = QImage;
inline constexpr QImage::Format kGray8Format = QImage::Format_Grayscale8;

// A new 24-bit picture of the given size, filled with white.
inline Bitmap24 NewBitmap24(int width, int height)
{
    Bitmap24 image(width, height, kBitmap24Format);
    image.fill(Qt::white);
    return image;
}
