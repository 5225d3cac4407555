#pragma once

#include "convert/rImgInfo.h"

#include <QtGlobal>

inline constexpr qsizetype kHtmlColorMaxBytes = 7;

// The HTML colour of an RGB value written straight into out (room for
// kHtmlColorMaxBytes): the same text as ColorTextToHtml(ColorToString(rgb)),
// without building either string. Returns the number of bytes written.
qsizetype WriteHtmlColor(char *out, TColor rgb);
