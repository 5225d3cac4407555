#pragma once

#include "convert/rImgInfo.h"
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

// Colours a run test tells apart at a glance.
inline constexpr QRgb kRed = qRgb(200, 10, 10);
inline constexpr QRgb kGreen = qRgb(10, 200, 10);
inline constexpr QRgb kBlue = qRgb(10, 10, 200);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);

// The RTF output of text repeated over the picture.
inline rImgInfo rtfOfCustomText(const QString &text)
{
    rImgInfo info;
    info.OutputFmt = OutputFormat::Rtf;
    info.CharMode = TextMode::CustomText;
    info.CustomChar = text;
    return info;
}
