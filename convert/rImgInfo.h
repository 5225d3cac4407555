#pragma once

#include "convert/OutputFormat.h"
#include "platform/Raster.h"

#include <QString>
#include <cstdint>

// A colour value: red in the lowest byte, then green, then blue; 0 in the
// highest byte for RGB. System colours are 0xFF000000 + their number;
// clNone 0x1FFFFFFF, clDefault 0x20000000.
using TColor = std::uint32_t;

// The options of one image conversion and its source picture. The record
// only refers to the picture; the conversion routine of the page owns it.
struct rImgInfo {
    OutputFormat OutputFmt = OutputFormat::Html;
    const Bitmap24 *Bitmap = nullptr;
    QString FontName;
    std::int32_t FontSize = 0;
    bool Italic = false;
    bool Bold = false;
    std::int32_t LineHeight = 0;      // -7 to +7, 0 "Normal"
    QString PageTitle;
    std::uint8_t Align = 0;           // 0 Left, 1 Center, 2 Right
    TColor BGColor = 0;
    std::uint8_t CharMode = 0;        // 0 to 5
    QString CustomChar;
    QString GrayChars;
};
