#pragma once

#include "platform/BmpHeader.h"
#include "platform/Raster.h"

// The RLE8 or RLE4 pixels of a Windows bitmap as a new 24-bit picture.
// Pixels the runs skip (by a delta or an early end) stay black. The whole
// stream is checked before the picture is allocated.
Bitmap24 DecodeBmpRle(const QByteArray &data, const BmpHeader &header, const QString &name);
