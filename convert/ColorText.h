#pragma once

#include "convert/rImgInfo.h"

#include <QColor>
#include <QString>

// The colour text: a name of the 52-name table, else "$" and eight upper-case
// hexadecimal digits of the whole value.
QString ColorToString(TColor color);

// By name without regard to case, else as a 32-bit integer (sign and decimal
// digits, or hex after "$", "0x" or "x"). Throws GlmError
// "'<text>' is not a valid integer value" otherwise.
TColor StringToColor(const QString &text);

// The HTML colour of a colour text: "#RRGGBB" or an HTML colour name.
QString ColorTextToHtml(const QString &colorText);

// The RGB a colour value stands for on screen: system colours take the
// application palette's current colour, clNone and clDefault white.
QColor ColorToQColor(TColor color);
TColor QColorToColor(const QColor &color);

// The page background as a valid HTML colour: ColorTextToHtml of the colour
// text for RGB, else the #RRGGBB of what ColorToQColor shows.
QString BackgroundToHtml(TColor color);
