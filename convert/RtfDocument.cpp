#include "convert/RtfDocument.h"

#include "convert/CharStream.h"
#include "convert/RtfBandRuns.h"
#include "convert/RtfColorTable.h"
#include "convert/RtfPage.h"
#include "convert/RtfPieces.h"
#include "platform/ParallelFor.h"

#include <QGuiApplication>
#include <algorithm>
#include <thread>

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

namespace {
// The page's font is made ready on a thread of its own while the document
// is built, where a program has fonts at all.
std::jthread prepareFont(const rImgInfo &info)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    RtfDocument font;
    ApplyRtfFont(font, info);
    return std::jthread([font = std::move(font)] { PrepareRtfPageFont(font); });
}
} // namespace

RtfDocument BuildRtfOutput(const Bitmap24 &source, const rImgInfo &info, const ProgressFn &step, int bandRows)
{
    const std::jthread font = prepareFont(info);
    RtfDocument doc;
    ApplyRtfFont(doc, info);
    const Bitmap24 picture = ToBitmap24(source);
    const int height = picture.height();
    doc.RowStore = BuildCharStream(picture.width(), height, info.CharMode, info.CustomChar);
    const std::vector<QStringView> streamRows = StreamRows(doc.RowStore, picture.width(), height);
    // The rows are views of the stream the document keeps, not copies.
    doc.Rows.resize(height);
    QString *rows = doc.Rows.data();
    for (int y = 0; y < height; ++y) {
        const QStringView row = streamRows[std::size_t(y)];
        rows[y] = QString::fromRawData(row.data(), row.size());
    }
    // A few bands a thread, so that one slow band holds up little.
    RtfBandRuns runs(picture, bandRows > 0 ? bandRows : std::max(1, height / (4 * ParallelWorkers())));
    ParallelFor(runs.BandCount(), [&](int band) { runs.Count(band); });
    runs.Place(doc.Runs);
    ParallelFor(runs.BandCount(), [&](int band) { runs.Fill(band, doc.Runs); });
    for (int y = 0; step && y < height; ++y)
        step();
    doc.ColorTable = NumberRtfColors(doc.Runs);
    return doc;
}
