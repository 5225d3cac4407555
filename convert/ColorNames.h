#pragma once

#include "convert/rImgInfo.h"

#include <QStringView>
#include <span>

struct ColorName {
    const char16_t *name;
    TColor value;
};

// The 52 colour names: 20 RGB colours, 30 system colours, clNone and
// clDefault; no two share a value. The first 16 are HTML's colour names
// with "cl" before them.
std::span<const ColorName> ColorNameTable();

inline constexpr TColor kSystemColorBase = 0xFF000000u;
inline constexpr TColor clNone = 0x1FFFFFFFu;
inline constexpr TColor clDefault = 0x20000000u;
