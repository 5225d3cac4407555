#pragma once

#include "convert/ChunkedOutput.h"
#include "convert/Progress.h"
#include "convert/RowStream.h"
#include "platform/Raster.h"

#include <QByteArray>
#include <QStringView>

// Appends one UTF-8 line per pixel row to page, each ended by CR LF: every
// pixel's two stream characters, with a Font element opened at the first
// pixel and closed and reopened at each change of colour, across rows too.
// stream holds 2*W*H characters (code points); step() runs after each row.
void AppendHtmlRows(QByteArray &page, const Bitmap24 &picture, QStringView stream, const ProgressFn &step);

// The same rows written to out as they are made.
void WriteHtmlRows(ChunkedOutput &out, const Bitmap24 &picture, QStringView stream, const ProgressFn &step);
void WriteHtmlRows(ChunkedOutput &out, const Bitmap24 &picture, const RowStream &stream, const ProgressFn &step);
