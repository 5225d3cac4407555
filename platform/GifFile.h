#pragma once

#include "platform/Raster.h"

#include <QByteArray>
#include <QString>

// GIF pictures through giflib. Reading gives the first image on its logical
// screen as a 24-bit picture; a damaged or truncated file fails with a
// message naming it. Writing maps every pixel on its own to the fixed
// palette of 216 colours.
Bitmap24 ReadGifFile(const QString &path);
Bitmap24 ReadGifData(const QByteArray &data, const QString &nameForMessages);
void WriteGifFile(const Bitmap24 &picture, const QString &path);
