/*
 * Limits a canvas by its total pixel area, not by either side alone, and reports an excess as an
 * error that states the limit in cells.
 */
#include "freedraw/CanvasSizeLimit.h"

#include "freedraw/UnitFreeDraw.h"
#include "platform/GlmError.h"

bool CanvasSizeFits(int width, int height)
{
    // The 64-bit casts keep the product from overflowing an int.
    return qint64(width) * CellWidth * qint64(height) * CellHeight <= MaxCanvasPixels;
}

void CheckCanvasSize(int width, int height)
{
    if (CanvasSizeFits(width, height))
        return;
    const qint64 maxCells = MaxCanvasPixels / (CellWidth * CellHeight);
    throw GlmError(QStringLiteral("A canvas of %1 x %2 cells is too large; width times height "
                                  "may be at most %3 cells")
                       .arg(width)
                       .arg(height)
                       .arg(maxCells));
}
