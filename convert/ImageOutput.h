#pragma once

#include "convert/DrawingCanvas.h"
#include "convert/Progress.h"
#include "convert/rImgInfo.h"

#include <QFont>
#include <QSize>
#include <QString>

// Before every rendering: for the picture output the canvas font becomes
// "Courier New" at FontSize (bold and italic stay as they are); for RTF the
// rich edit's own font becomes "Courier New" at 4 points; nothing otherwise.
void SetOutputFont(DrawingCanvas &canvas, QFont &richEditFont, const rImgInfo &info);

// The text height of a line in the font.
int GetLineTextHeight(const QFont &font);

// The canvas font becomes the chosen name, size, bold and italic.
void ApplyCanvasFont(DrawingCanvas &canvas, const rImgInfo &info);

// The distance between the tops of two rows. Small fonts with the most
// negative line heights would give 0 or less, which holds no row: 1 then.
int RowPitch(int textHeight, int lineHeight);

// The drawing's size: the first row's width in the canvas font plus the two
// 2-pixel margins, and H rows at the row pitch plus 4.
QSize SizeDrawImage(const QFont &font, int textHeight, const QString &stream, const Bitmap24 &picture, int lineHeight);

// The picture output as drawn, 32 bits a pixel: each pixel's two characters in the pixel's colour on
// BGColor, row y at (2, y * pitch); stepping once a row. Throws GlmError when
// the drawing is too large to hold. Slabs of slabLines scan lines are drawn
// at once on the thread pool (0: one slab a worker); the drawing is the same
// for every slab height.
QImage DrawImageOutput(DrawingCanvas &canvas, const Bitmap24 &picture, const rImgInfo &info, const ProgressFn &step,
                       int slabLines = 0);

// The same drawing in 24 bits.
Bitmap24 BuildImageOutput(DrawingCanvas &canvas, const Bitmap24 &picture, const rImgInfo &info, const ProgressFn &step,
                          int slabLines = 0);
