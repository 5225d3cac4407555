#pragma once

#include <QtGlobal>

// The largest canvas raster we draw on, in pixels.
inline constexpr qint64 MaxCanvasPixels = qint64(1) << 28;

// True when a canvas of width x height cells stays within the raster cap.
bool CanvasSizeFits(int width, int height);

// Throws GlmError with the message the user sees when a canvas of width x
// height cells (and its text of as many characters) would be too large.
void CheckCanvasSize(int width, int height);
