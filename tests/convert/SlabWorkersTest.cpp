/*
 * Calls RunSlabWorkers with several slab and worker counts and checks what its caller may rely on.
 * Each slab is run once and calls rowDone for each finished row, and the step function then runs
 * on the calling thread, once a row. An exception from a slab or from a step cuts the work short
 * and reaches the caller only after the running slabs have ended.
 */
#include "convert/SlabWorkers.h"

#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {
// Counts a task as running for as long as it is, however it ends.
class Inside {
public:
    explicit Inside(std::atomic<int> &count) : mCount(count) { ++mCount; }
    ~Inside() { --mCount; }
    // A copy would count down a second time for one count up.
    Inside(const Inside &) = delete;
    Inside &operator=(const Inside &) = delete;

private:
    std::atomic<int> &mCount;
};

// Slab s owns s % 4 rows.
int rowsOf(int slab)
{
    return slab % 4;
}

TEST(RunSlabWorkers, RunsEverySlabOnceAndStepsOnTheCallingThreadOnceARow)
{
    for (const int count : {0, 1, 2, 15, 40}) {
        for (const int workers : {0, 1, 3, 64}) {
            // Atomic, because a slab wrongly given to two workers would be counted from both at
            // once.
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
            std::mutex mutex;
            std::set<std::thread::id> threads;
            // Plain variables, since only the calling thread is meant to change them.
            int steps = 0;
            int rows = 0;
            bool stepsElsewhere = false;
            const std::thread::id caller = std::this_thread::get_id();
            RunSlabWorkers(
                count,
                [&](int slab, const std::function<void()> &rowDone) {
                    ++runs[std::size_t(slab)];
                    {
                        // Several slabs may get here at the same moment, and std::set takes no
                        // concurrent inserts.
                        std::lock_guard lock(mutex);
                        threads.insert(std::this_thread::get_id());
                    }
                    for (int row = 0; row < rowsOf(slab); ++row)
                        rowDone();
                },
                [&] {
                    ++steps;
                    stepsElsewhere |= std::this_thread::get_id() != caller;
                },
                workers);
            for (int slab = 0; slab < count; ++slab) {
                EXPECT_EQ(runs[std::size_t(slab)], 1) << count << " slabs, slab " << slab;
                rows += rowsOf(slab);
            }
            EXPECT_EQ(steps, rows) << count << " slabs, " << workers << " workers";
            EXPECT_FALSE(stepsElsewhere) << count << " slabs, " << workers << " workers";
            // The caller may paint itself with one slab, one worker or a pool of a single thread;
            // in other cases, 0 workers included, it must stay out.
            if (count > 1 && workers != 1 && QThreadPool::globalInstance()->maxThreadCount() > 1) {
                EXPECT_FALSE(threads.count(caller)) << count << " slabs: the caller paints";
            }
        }
    }
}

TEST(RunSlabWorkers, NoStepIsMissingWhenNoneIsAsked)
{
    std::atomic<int> rows = 0;
    // The step function may be empty, and rowDone must still be callable then.
    RunSlabWorkers(
        9,
        [&](int, const std::function<void()> &rowDone) {
            rowDone();
            ++rows;
        },
        {});
    EXPECT_EQ(rows, 9);
}

TEST(RunSlabWorkers, AFailingSlabFailsTheRunAfterEveryWorkerHasEnded)
{
    for (const int workers : {1, 4}) {
        std::atomic<int> running = 0;
        std::atomic<int> ended = 0;
        EXPECT_THROW(RunSlabWorkers(
                         20,
                         [&](int slab, const std::function<void()> &rowDone) {
                             const Inside inside(running);
                             rowDone();
                             if (slab == 3)
                                 throw std::runtime_error("slab 3");
                             // Slows the other slabs, so the failure can be noticed before they
                             // are all done. Slab 3 throws before the count, so 19 would mean that
                             // all the others were painted.
                             std::this_thread::sleep_for(std::chrono::milliseconds(2));
                             ++ended;
                         },
                         {}, workers),
                     std::runtime_error)
            << workers << " workers";
        EXPECT_EQ(running, 0) << workers << " workers: returned while slabs were painted";
        EXPECT_LT(ended, 19) << workers << " workers: the slabs after the failure were painted";
    }
}

TEST(RunSlabWorkers, AFailingStepStopsTheStepsAndFailsTheRun)
{
    for (const int workers : {1, 4}) {
        int steps = 0;
        std::atomic<int> running = 0;
        EXPECT_THROW(RunSlabWorkers(
                         12,
                         [&](int, const std::function<void()> &rowDone) {
                             const Inside inside(running);
                             for (int row = 0; row < 5; ++row)
                                 rowDone();
                             std::this_thread::sleep_for(std::chrono::milliseconds(1));
                         },
                         [&] {
                             // 12 slabs of 5 rows would give 60 steps. The seventh throws, and the
                             // count must stay at 7 although workers may still report rows.
                             if (++steps == 7)
                                 throw std::logic_error("step 7");
                         },
                         workers),
                     std::logic_error)
            << workers << " workers";
        EXPECT_EQ(steps, 7) << workers << " workers";
        EXPECT_EQ(running, 0) << workers << " workers: returned while slabs were painted";
    }
}
} // namespace
