/*
 * Cuts an output's rows into bands, writes the bands on worker threads and hands their bytes on in
 * row order from the calling thread. WriteBandedRows writes a small job straight to the output and
 * sends a larger one through a BandPipeline. There a worker claims the next band and fills its
 * slot, while run() waits for each band in turn, passes it on and frees the slot. One mutex guards
 * the counters, the finished marks and the first error.
 */
#include "convert/BandedOutput.h"

#include "platform/ParallelFor.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {
void stepRows(int count, const ProgressFn &step)
{
    if (step) {
        for (int i = 0; i < count; ++i)
            step();
    }
}

// The bands in hand: band b is made in slot b % slots once band b - slots
// has been handed on, and handed on in order by the calling thread.
class BandPipeline {
public:
    // Only a reference to write is kept, so it must outlive the pipeline. In mDone, -1 says that
    // the slot holds no band yet.
    BandPipeline(const BandPlan &plan, const BandWriter &write)
        : mRows(plan.Rows), mRowsPerBand(plan.RowsPerBand), mBands((mRows + mRowsPerBand - 1) / mRowsPerBand),
          mWrite(write), mSlots(std::size_t(std::min(mBands, ParallelWorkers() + 2))), mDone(mSlots.size(), -1)
    {
        // Growing a buffer on a worker would map and unmap memory while the
        // other threads run, which stalls them all.
        for (ByteBuffer &slot : mSlots)
            slot.reserve(std::size_t(2 * plan.BandBytes));
    }

    ~BandPipeline() { stop(); }

    void run(ChunkedOutput &out, const ProgressFn &step)
    {
        const int workers = std::min(mBands, ParallelWorkers());
        for (int t = 0; t < workers; ++t)
            mWorkers.emplace_back([this] { work(); });
        for (int band = 0; band < mBands; ++band) {
            const ByteBuffer &bytes = waitFor(band);
            out.Pass(bytes.data(), qsizetype(bytes.size()));
            stepRows(rowsOf(band), step);
            // From here on a worker may overwrite the slot, so Pass must be done with the bytes
            // first.
            release(band);
        }
        stop();
    }

private:
    int firstRow(int band) const { return band * mRowsPerBand; }
    int rowsOf(int band) const { return std::min(mRows, firstRow(band) + mRowsPerBand) - firstRow(band); }
    std::size_t slotOf(int band) const { return std::size_t(band) % mSlots.size(); }

    void work()
    {
        for (;;) {
            int band;
            {
                std::unique_lock<std::mutex> lock(mLock);
                // With 6 slots and nothing handed on, bands 0 to 5 may be claimed; band 6 needs
                // slot 0 again and waits for release(0).
                mChanged.wait(lock, [this] { return mStopped || mNext >= mBands || mNext < mHandedOn + int(mSlots.size()); });
                if (mStopped || mNext >= mBands)
                    return;
                band = mNext++;
            }
            make(band);
        }
    }

    void make(int band)
    {
        // No lock is held while writing: the slot is this worker's alone until mDone names the
        // band.
        ByteBuffer &bytes = mSlots[slotOf(band)];
        bytes.clear();
        std::exception_ptr error;
        try {
            ChunkedOutput part(bytes);
            mWrite(part, firstRow(band), firstRow(band) + rowsOf(band));
            part.Finish();
        } catch (...) {
            // An exception leaving the thread's function would end the program, so the first one
            // is kept for waitFor() to rethrow on the calling thread.
            error = std::current_exception();
        }
        const std::lock_guard<std::mutex> lock(mLock);
        if (error && !mError)
            mError = error;
        mDone[slotOf(band)] = band;
        mChanged.notify_all();
    }

    const ByteBuffer &waitFor(int band)
    {
        std::unique_lock<std::mutex> lock(mLock);
        // The slot may still be marked with an older band, so the number is compared. An error
        // ends the wait even if this band is never made.
        mChanged.wait(lock, [&] { return mError || mDone[slotOf(band)] == band; });
        if (mError)
            std::rethrow_exception(mError);
        return mSlots[slotOf(band)];
    }

    void release(int band)
    {
        const std::lock_guard<std::mutex> lock(mLock);
        mHandedOn = band + 1;
        mChanged.notify_all();
    }

    // mStopped must be set before the threads are joined by clear(), or an idle worker would wait
    // for ever. A second call, from the destructor after run(), finds no threads left.
    void stop()
    {
        {
            const std::lock_guard<std::mutex> lock(mLock);
            mStopped = true;
            mChanged.notify_all();
        }
        mWorkers.clear();
    }

    const int mRows;
    const int mRowsPerBand;
    const int mBands;
    const BandWriter &mWrite;
    std::vector<ByteBuffer> mSlots;
    std::vector<int> mDone; // the band each slot holds, once made
    std::mutex mLock;
    std::condition_variable mChanged;
    int mNext = 0;
    int mHandedOn = 0;
    bool mStopped = false;
    std::exception_ptr mError;
    std::vector<std::jthread> mWorkers;
};
} // namespace

void WriteBandedRows(ChunkedOutput &out, const BandPlan &plan, const BandWriter &write, const ProgressFn &step)
{
    BandPlan checked = plan;
    checked.RowsPerBand = std::max(1, plan.RowsPerBand);
    // A few bands are made sooner on this thread than threads are started.
    constexpr int kFewBands = 3;
    // With 16 rows a band, 48 rows are written here, while 49 make 4 bands for the pipeline.
    if (checked.Rows <= kFewBands * checked.RowsPerBand || ParallelWorkers() == 1) {
        for (int first = 0; first < checked.Rows; first += checked.RowsPerBand) {
            const int end = std::min(checked.Rows, first + checked.RowsPerBand);
            write(out, first, end);
            stepRows(end - first, step);
        }
        return;
    }
    BandPipeline(checked, write).run(out, step);
}
