#pragma once

#include "convert/Progress.h"
#include "platform/Raster.h"

#include <QByteArray>
#include <QStringView>

// Appends one UTF-8 line per pixel row to page, each ended by CR LF: every
// pixel's two stream characters, with a Font element opened at the first
// pixel and closed and reopened at each change of colour, across rows too.
// stream holds 2*W*H characters; step() runs after each row.
void AppendHtmlRows(QByteArray &page, const Bitmap24 &picture, QStringView stream, const ProgressFn &step);
