#pragma once

#include "freedraw/PenPalette.h"

#include <QString>

// The FreeDraw section of the settings file, in the order it is read and written.
namespace FreeDrawSettings {
inline const QString Section = QStringLiteral("FreeDraw");
inline const QString WidthKey = QStringLiteral("Width");
inline const QString HeightKey = QStringLiteral("Height");
inline const QString PenKey = QStringLiteral("Pen");

inline constexpr int DefaultWidth = 60;
inline constexpr int DefaultHeight = 20;
inline constexpr int MaxExtent = 32767; // the canvas-size controls' range

// A value edited by hand into the file may lie outside what its control
// takes; it then gets the key's default.
inline int InRangeOr(int value, int low, int high, int def)
{
    return value >= low && value <= high ? value : def;
}
} // namespace FreeDrawSettings
