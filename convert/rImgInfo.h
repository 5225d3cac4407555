#pragma once

#include "convert/Alignment.h"
#include "convert/OutputFormat.h"
#include "convert/TextMode.h"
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
    std::int32_t LineHeight = 0; // -7 to +7, 0 "Normal"
    QString PageTitle;
    Alignment Align = Alignment::Left;
    TColor BGColor = 0;
    TextMode CharMode = TextMode::CustomText;
    QString CustomChar;
    QString GrayChars;
};
