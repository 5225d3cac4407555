#pragma once

#include "freedraw/rFreeDrawInfo.h"

#include <QPoint>
#include <QRect>

class FreeDrawCanvas;
class FreeDrawText;

// The size of one character cell in pixels.
inline constexpr int32_t CellWidth = 9;
inline constexpr int32_t CellHeight = 17;

// The stroke point of a pointer position on the canvas. The pen and eraser
// cursors have their hot spot on the tip, so the pointer's own point is the
// one drawn, unshifted: every cell, the top and bottom rows too, can be hit.
rFreeDrawInfo MakeStrokePoint(int32_t pointerX, int32_t pointerY, const QString &text);

// The cell that holds a canvas point; C++ division truncates toward zero, so
// points up to one cell left of or above the canvas still fall in column or row 0.
QPoint CellOfPoint(int32_t x, int32_t y);

// Where a cell's character box starts: one pixel inside its grid lines.
QPoint CharBoxOrigin(QPoint cell);

// Draws Info's text into its cell; returns the changed part of the picture.
QRect DrawCell(const rFreeDrawInfo &Info, FreeDrawCanvas &Image);

// Writes Info's first character into the text where its cell lies inside the lines.
void UpdateMemoCell(const rFreeDrawInfo &Info, FreeDrawText &Memo);

// A copy of Line with the character at Index replaced by the first one of Ch.
QString ReplaceCharAt(const QString &Line, const QString &Ch, int32_t Index);
