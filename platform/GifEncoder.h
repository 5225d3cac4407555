#pragma once

#include "platform/Raster.h"

#include <QByteArray>
#include <QString>

// A GIF file of the picture through the fixed palette of 216 colours (six
// levels a channel: 0, 51, 102, 153, 204, 255), each pixel mapped on its
// own to the nearest levels, with no error diffusion. The colour map has
// 256 entries, the 216 colours first.
QByteArray EncodeGif216(const Bitmap24 &picture, const QString &nameForMessages);
