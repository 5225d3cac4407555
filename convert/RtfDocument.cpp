#include "convert/RtfDocument.h"

#include "convert/CharStream.h"
#include "convert/PixelColor.h"
#include "convert/RtfColorTable.h"
#include "convert/RtfPieces.h"
#include "convert/RtfRunCollector.h"

#include <algorithm>

int CodePointCount(QStringView text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return count;
}

void ForEachRtfPiece(const RtfDocument &doc, const std::function<void(const RtfPiece &)> &visit)
{
    VisitRtfPieces(doc, visit);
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
    const Bitmap24 picture = ToBitmap24(source);
    const int width = picture.width();
    const QString stream = BuildCharStream(width, picture.height(), info.CharMode, info.CustomChar);
    const std::vector<QStringView> streamRows = StreamRows(stream, width, picture.height());
    RtfDocument doc;
    // At most a run a pixel: room for all, touched only as far as used.
    doc.Runs.reserve(std::size_t(width) * std::size_t(std::max(picture.height(), 0)) + 1);
    RtfRunCollector runs(doc.Runs);
    doc.Rows.reserve(picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        doc.Rows.append(streamRows[std::size_t(y)].toString());
        const uchar *pixel = picture.constScanLine(y);
        for (int x = 0; x < width; ++x, pixel += 3)
            runs.pixel(PixelColor(pixel));
        runs.lineBreak();
        if (step)
            step();
    }
    runs.close();
    doc.ColorTable = NumberRtfColors(doc.Runs);
    ApplyRtfFont(doc, info);
    return doc;
}
