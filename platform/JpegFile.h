#pragma once

#include "platform/Raster.h"

#include <QByteArray>
#include <QString>

// JPEG pictures through libjpeg. Reading gives 24-bit RGB (gray and CMYK
// files converted); a damaged or truncated file fails with a message naming
// it. Writing uses quality 90, baseline, three components.
Bitmap24 ReadJpegFile(const QString &path);
Bitmap24 ReadJpegData(const QByteArray &data, const QString &nameForMessages);
void WriteJpegFile(const Bitmap24 &picture, const QString &path);
