#pragma once

#include "platform/BmpHeader.h"
#include "platform/Raster.h"

// The uncompressed rows of a Windows bitmap (1 to 32 bits a pixel) as a new
// 24-bit picture. The rows must all lie in the file, checked before the
// picture is allocated.
Bitmap24 DecodeBmpPixels(const QByteArray &data, const BmpHeader &header, const QString &name);
