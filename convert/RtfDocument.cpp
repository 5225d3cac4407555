/*
 * Builds the RTF model from a picture and walks it piece by piece. Runs and rows are kept apart:
 * the collector counts positions in a text where each line break takes two, and ForEachRtfPiece
 * later splits the runs at the row ends again. The views it hands out point into doc.Rows, so they
 * last no longer than those strings.
 */
#include "convert/RtfDocument.h"

#include "convert/CharStream.h"
#include "convert/PixelColor.h"
#include "convert/RtfRunCollector.h"

#include <algorithm>

namespace {
// The pieces of one run: the parts of the rows it covers and their breaks.
void visitRun(const RtfDocument &doc, std::size_t run, const std::function<void(const RtfPiece &)> &visit)
{
    const int rowLength = doc.RowLength();
    const int stride = rowLength + 2;
    const int end = doc.Runs[run].Start + doc.Runs[run].Length;
    // With rows of 4 characters the stride is 6; a run from 2 to 10 gives two characters of row 0,
    // its break at 4, then four characters of row 1.
    for (int pos = doc.Runs[run].Start; pos < end;) {
        const int row = pos / stride;
        const int column = pos % stride;
        if (row >= doc.Rows.size())
            return;
        if (column < rowLength) {
            const int count = std::min(end - pos, rowLength - column);
            visit({run, QStringView(doc.Rows[row]).mid(column, count), false});
            pos += count;
        } else {
            // Reported from its first position only, so one break is one piece.
            if (column == rowLength)
                visit({run, {}, true});
            pos = std::min(end, (row + 1) * stride);
        }
    }
}
} // namespace

void ForEachRtfPiece(const RtfDocument &doc, const std::function<void(const RtfPiece &)> &visit)
{
    for (std::size_t run = 0; run < doc.Runs.size(); ++run)
        visitRun(doc, run, visit);
}

void ApplyRtfFont(RtfDocument &doc, const rImgInfo &info)
{
    doc.FontName = info.FontName;
    doc.FontSize = info.FontSize;
    doc.Bold = info.Bold;
    doc.Italic = info.Italic;
}

RtfDocument BuildRtfOutput(const Bitmap24 &source, const rImgInfo &info, const ProgressFn &step)
{
    const Bitmap24 picture = source.convertToFormat(kBitmap24Format);
    const int width = picture.width();
    const QString stream = BuildCharStream(width, picture.height(), info.CharMode, info.CustomChar);
    RtfDocument doc;
    RtfRunCollector runs(doc.Runs);
    for (int y = 0; y < picture.height(); ++y) {
        doc.Rows.append(stream.mid(2 * width * y, 2 * width));
        const uchar *pixel = picture.constScanLine(y);
        for (int x = 0; x < width; ++x, pixel += 3)
            runs.pixel(PixelColor(pixel));
        runs.lineBreak();
        if (step)
            step();
    }
    // The collector stores a run only when it ends, so the last one, trailing break included,
    // needs this call.
    runs.close();
    ApplyRtfFont(doc, info);
    return doc;
}
