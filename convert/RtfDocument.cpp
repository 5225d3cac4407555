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
// is built, where a program has fonts at all. The thread may run on after
// the build: the writer's measure waits for the fonts anyway. It is joined
// before the next one starts and before the application goes, while its
// fonts are still there.
std::mutex gFontLock;
std::jthread gFontThread;
QCoreApplication *gFontJoinedFor = nullptr;

// Run as the application goes, once for each application.
void joinFontThread()
{
    const std::lock_guard<std::mutex> lock(gFontLock);
    if (gFontThread.joinable())
        gFontThread.join();
    gFontJoinedFor = nullptr;
}

void prepareFont(const rImgInfo &info)
{
    QCoreApplication *const app = QCoreApplication::instance();
    if (!qobject_cast<QGuiApplication *>(app))
        return;
    RtfDocument font;
    ApplyRtfFont(font, info);
    const std::lock_guard<std::mutex> lock(gFontLock);
    if (gFontThread.joinable())
        gFontThread.join();
    if (gFontJoinedFor != app) {
        qAddPostRoutine(joinFontThread);
        gFontJoinedFor = app;
    }
    gFontThread = std::jthread([font = std::move(font)] { PrepareRtfPageFont(font); });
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

// Numbers the runs' colours band by band as the bands are filled, while the
// rest of the document is made: the first half of the bands on one thread,
// the second half on another, by first use within that half; the second
// half's colours then take their numbers after the first half's, in that
// order, which is their order of first use in the whole text.
class BandNumbering {
public:
    // The maps for about `expected` colours are made at once; the runs are
    // read as their bands are filled.
    BandNumbering(const RtfBandRuns &bands, RtfRuns &runs, std::size_t expected)
        : mBands(bands), mRuns(runs), mSplit((bands.BandCount() + 1) / 2),
          mFilled(std::size_t(bands.BandCount()), false),
          mSecond([this, expected] {
              RtfColorNumbering numbering(expected / 2);
              if (number(numbering, mSplit, mBands.BandCount()))
                  mSecondColors = numbering.Take();
          }),
          mFirst([this, expected] {
              RtfColorNumbering numbering(expected);
              const bool done = number(numbering, 0, mSplit);
              mSecond.join();
              if (done && !abandoned())
                  mTable = join(numbering);
          })
    {
    }
    // Lets the threads end when the bands are given up on.
    ~BandNumbering()
    {
        {
            const std::lock_guard<std::mutex> lock(mLock);
            mAbandoned = true;
        }
        mChanged.notify_all();
    }

    void Filled(int band)
    {
        {
            const std::lock_guard<std::mutex> lock(mLock);
            mFilled[std::size_t(band)] = true;
        }
        mChanged.notify_all();
    }
    std::vector<TColor> Take()
    {
        mFirst.join();
        return std::move(mTable);
    }

private:
    bool abandoned()
    {
        const std::lock_guard<std::mutex> lock(mLock);
        return mAbandoned;
    }

    // False when the bands are given up on.
    bool number(RtfColorNumbering &numbering, int first, int end)
    {
        for (int band = first; band < end; ++band) {
            std::unique_lock<std::mutex> lock(mLock);
            mChanged.wait(lock, [&] { return mAbandoned || mFilled[std::size_t(band)]; });
            if (mAbandoned)
                return false;
            lock.unlock();
            numbering.Number(mBands.RunsOf(band, mRuns));
        }
        return true;
    }

    // The second half's colours numbered after the first half's.
    std::vector<TColor> join(RtfColorNumbering &numbering)
    {
        constexpr std::size_t kAhead = 32;
        std::vector<int> numbers(mSecondColors.size() + 1, 0);
        for (std::size_t k = 0; k < mSecondColors.size(); ++k) {
            if (k + kAhead < mSecondColors.size())
                numbering.Prefetch(mSecondColors[k + kAhead]);
            numbers[k + 1] = numbering.Number(mSecondColors[k]);
        }
        for (int band = mSplit; band < mBands.BandCount(); ++band) {
            for (RtfRun &run : mBands.RunsOf(band, mRuns))
                run.ColorIndex = numbers[std::size_t(run.ColorIndex)];
        }
        return numbering.Take();
    }

    const RtfBandRuns &mBands;
    RtfRuns &mRuns;
    const int mSplit; // the first band of the second half
    std::mutex mLock;
    std::condition_variable mChanged;
    std::vector<bool> mFilled;
    bool mAbandoned = false;
    std::vector<TColor> mSecondColors;
    std::vector<TColor> mTable;
    std::jthread mSecond;
    std::jthread mFirst;
};
} // namespace

RtfDocument BuildRtfOutput(const Bitmap24 &source, const rImgInfo &info, const ProgressFn &step, int bandRows)
{
    prepareFont(info);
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
