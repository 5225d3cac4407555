#include "textart/ArtRaster.h"

#include "platform/GlmError.h"

namespace {
// Far beyond any word the page draws, and small enough that the rows made
// from the raster still fit in memory.
constexpr qint64 kMaxPixels = qint64(1) << 26;
} // namespace

Gray8 NewArtRaster(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0 || width > kMaxPixels / height)
        throw GlmError(QStringLiteral("The text is too large to draw"));
    Gray8 raster(static_cast<int>(width), static_cast<int>(height), kGray8Format);
    if (raster.isNull())
        throw GlmError(QStringLiteral("The text is too large to draw"));
    raster.fill(kEmptyPixel);
    return raster;
}
