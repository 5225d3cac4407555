#pragma once

#include "platform/Raster.h"

#include <QByteArray>
#include <QString>

// Windows bitmap files as Windows reads them: 1, 4, 8, 16, 24 and 32 bits,
// RLE8 and RLE4, bottom-up and top-down, OS/2 core, info, V4 and V5 headers.
// A file that cannot be read fails with a message naming it.
Bitmap24 ReadBmpFile(const QString &path);
Bitmap24 ReadBmpData(const QByteArray &data, const QString &nameForMessages);

// Writes a 24-bit bitmap: info header, rows bottom-up, padded to 4 bytes.
void WriteBmpFile(const Bitmap24 &picture, const QString &path);
