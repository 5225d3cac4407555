#pragma once

#include "platform/Raster.h"

#include <QString>

// The source picture of a conversion as a new 24-bit picture. The path is
// taken without the blanks and control characters around it; its ending
// picks the reader, ignoring case: "JPEG" or "JPG" a JPEG file, "GIF" a GIF
// file, anything else a Windows bitmap. No dot is needed before the ending.
// "c:\X" names the file X in the program's folder. Fails with the reader's
// message when the file cannot be read.
Bitmap24 LoadSourceBitmap(const QString &path);
