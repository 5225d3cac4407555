#pragma once

#include "platform/Raster.h"

#include <QtGlobal>

// The 8-bit rasters of text art: 255 empty, 0 ink, 1..254 the letter
// indices of "Follow".
inline constexpr uchar kEmptyPixel = 255;

// A raster with every pixel empty; fails with a message the user sees when
// the size cannot be had.
Gray8 NewArtRaster(qint64 width, qint64 height);
