#pragma once

#include "convert/CharStream.h"
#include "convert/rImgInfo.h"

// An output of random characters in 8-point Courier New on white.
inline rImgInfo randomCharacters(OutputFormat format)
{
    rImgInfo info;
    info.OutputFmt = format;
    info.FontName = "Courier New";
    info.FontSize = 8;
    info.BGColor = 0xFFFFFF;
    info.CharMode = TextMode::RandomChar;
    LoadCharSet(info);
    return info;
}
