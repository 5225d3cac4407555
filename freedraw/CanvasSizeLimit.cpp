/*
 * Refuses canvases whose raster would exceed the pixel limit.
 */
#include "freedraw/CanvasSizeLimit.h"

#include "freedraw/UnitFreeDraw.h"
#include "platform/GlmError.h"

void CheckCanvasSize(int width, int height)
{
    // Widened before multiplying, since two int sides can overflow 32 bits.
    const qint64 pixels = qint64(width) * CellWidth * qint64(height) * CellHeight;
    if (pixels <= MaxCanvasPixels)
        return;
    // Rounded down, so a canvas of exactly this many cells still passes.
    const qint64 maxCells = MaxCanvasPixels / (CellWidth * CellHeight);
    throw GlmError(QStringLiteral("A canvas of %1 x %2 cells is too large; width times height "
                                  "may be at most %3 cells")
                       .arg(width)
                       .arg(height)
                       .arg(maxCells));
}
