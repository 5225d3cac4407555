#include "convert/RtfDocument.h"

#include "convert/CharStream.h"
#include "convert/RtfBandRuns.h"
#include "convert/RtfColorNumbering.h"
#include "convert/RtfColorTable.h"
#include "convert/RtfPage.h"
#include "convert/RtfPieces.h"
#include "platform/ParallelFor.h"

#include <QGuiApplication>
#include <algorithm>
#include <condition_variable>
#include <mutex>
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

// The rows, as views of the character stream the document keeps rather
// than copies of it.
void makeRows(RtfDocument &doc, const Bitmap24 &picture, const rImgInfo &info)
{
    const int height = picture.height();
    doc.RowStore = BuildCharStream(picture.width(), height, info.CharMode, info.CustomChar);
    const std::vector<QStringView> streamRows = StreamRows(doc.RowStore, picture.width(), height);
    doc.Rows.resize(height);
    QString *rows = doc.Rows.data();
    for (int y = 0; y < height; ++y)
        rows[y] = QString::fromRawData(streamRows[std::size_t(y)].data(), streamRows[std::size_t(y)].size());
}

// Numbers the runs' colours on a thread of its own, band by band as the
// bands are filled, while the rest of the document is made.
class BandNumbering {
public:
    // The map for about `expected` colours is made at once; the runs are
    // read once the first band is filled.
    BandNumbering(const RtfBandRuns &bands, RtfRuns &runs, std::size_t expected)
        : mFilled(std::size_t(bands.BandCount()), false), mThread([this, &bands, &runs, expected] {
              RtfColorNumbering numbering(expected);
              for (int band = 0; band < bands.BandCount(); ++band) {
                  if (!waitFor(band))
                      return;
                  numbering.Number(bands.RunsOf(band, runs));
              }
              mTable = numbering.Take();
          })
    {
    }
    // Lets the thread end when the bands are given up on.
    ~BandNumbering()
    {
        {
            const std::lock_guard<std::mutex> lock(mLock);
            mAbandoned = true;
        }
        mChanged.notify_one();
    }

    void Filled(int band)
    {
        {
            const std::lock_guard<std::mutex> lock(mLock);
            mFilled[std::size_t(band)] = true;
        }
        mChanged.notify_one();
    }
    std::vector<TColor> Take()
    {
        mThread.join();
        return std::move(mTable);
    }

private:
    // False when the bands are given up on.
    bool waitFor(int band)
    {
        std::unique_lock<std::mutex> lock(mLock);
        mChanged.wait(lock, [&] { return mAbandoned || mFilled[std::size_t(band)]; });
        return !mAbandoned;
    }

    std::mutex mLock;
    std::condition_variable mChanged;
    std::vector<bool> mFilled;
    bool mAbandoned = false;
    std::vector<TColor> mTable;
    std::jthread mThread;
};
} // namespace

RtfDocument BuildRtfOutput(const Bitmap24 &source, const rImgInfo &info, const ProgressFn &step, int bandRows)
{
    const std::jthread font = prepareFont(info);
    RtfDocument doc;
    ApplyRtfFont(doc, info);
    const Bitmap24 picture = ToBitmap24(source);
    const int height = picture.height();
    // A few bands a thread, so that one slow band holds up little.
    RtfBandRuns runs(picture, bandRows > 0 ? bandRows : std::max(1, height / (4 * ParallelWorkers())));
    if (picture.width() <= 0) {
        // Only line breaks, in one run of no band.
        runs.Place(doc.Runs);
        makeRows(doc, picture, info);
        doc.ColorTable = NumberRtfColors(doc.Runs);
    } else {
        // Room for a colour every four pixels before the map grows.
        BandNumbering numbering(runs, doc.Runs, std::size_t(picture.width()) * std::size_t(height) / 4);
        // Counting is too little work to wait for threads to start.
        for (int band = 0; band < runs.BandCount(); ++band)
            runs.Count(band);
        runs.Place(doc.Runs);
        ParallelFor(runs.BandCount(), [&](int band) {
            runs.Fill(band, doc.Runs);
            numbering.Filled(band);
        });
        makeRows(doc, picture, info);
        doc.ColorTable = numbering.Take();
    }
    for (int y = 0; step && y < height; ++y)
        step();
    return doc;
}
