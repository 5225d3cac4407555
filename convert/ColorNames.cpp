/*
 * Holds the fixed table of colour names and their values, which the conversions between colours
 * and text search from the first entry to the last.
 */
#include "convert/ColorNames.h"

#include <array>

namespace {
// Marks a number as a system colour by setting the top byte: sys(5) is 0xFF000005, while a plain
// RGB colour has 0 there.
constexpr TColor sys(TColor number)
{
    return kSystemColorBase + number;
}

// RGB values keep red in the lowest byte, so clRed is 0x0000FF and clBlue 0xFF0000. The system
// numbers skip 25, so they cannot be taken from an entry's position. The array's size must match
// the entries: a larger one would end in entries with a null name.
constexpr std::array<ColorName, 52> kNames {{
    {u"clBlack", 0x000000},
    {u"clMaroon", 0x000080},
    {u"clGreen", 0x008000},
    {u"clOlive", 0x008080},
    {u"clNavy", 0x800000},
    {u"clPurple", 0x800080},
    {u"clTeal", 0x808000},
    {u"clGray", 0x808080},
    {u"clSilver", 0xC0C0C0},
    {u"clRed", 0x0000FF},
    {u"clLime", 0x00FF00},
    {u"clYellow", 0x00FFFF},
    {u"clBlue", 0xFF0000},
    {u"clFuchsia", 0xFF00FF},
    {u"clAqua", 0xFFFF00},
    {u"clWhite", 0xFFFFFF},
    {u"clMoneyGreen", 0xC0DCC0},
    {u"clSkyBlue", 0xF0CAA6},
    {u"clCream", 0xF0FBFF},
    {u"clMedGray", 0xA4A0A0},
    {u"clScrollBar", sys(0)},
    {u"clBackground", sys(1)},
    {u"clActiveCaption", sys(2)},
    {u"clInactiveCaption", sys(3)},
    {u"clMenu", sys(4)},
    {u"clWindow", sys(5)},
    {u"clWindowFrame", sys(6)},
    {u"clMenuText", sys(7)},
    {u"clWindowText", sys(8)},
    {u"clCaptionText", sys(9)},
    {u"clActiveBorder", sys(10)},
    {u"clInactiveBorder", sys(11)},
    {u"clAppWorkSpace", sys(12)},
    {u"clHighlight", sys(13)},
    {u"clHighlightText", sys(14)},
    {u"clBtnFace", sys(15)},
    {u"clBtnShadow", sys(16)},
    {u"clGrayText", sys(17)},
    {u"clBtnText", sys(18)},
    {u"clInactiveCaptionText", sys(19)},
    {u"clBtnHighlight", sys(20)},
    {u"cl3DDkShadow", sys(21)},
    {u"cl3DLight", sys(22)},
    {u"clInfoText", sys(23)},
    {u"clInfoBk", sys(24)},
    {u"clHotLight", sys(26)},
    {u"clGradientActiveCaption", sys(27)},
    {u"clGradientInactiveCaption", sys(28)},
    {u"clMenuHighlight", sys(29)},
    {u"clMenuBar", sys(30)},
    {u"clNone", clNone},
    {u"clDefault", clDefault},
}};
} // namespace

std::span<const ColorName> ColorNameTable()
{
    return kNames;
}
