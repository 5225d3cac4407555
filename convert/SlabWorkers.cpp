#include "convert/SlabWorkers.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>

namespace {
// What the workers and the calling thread share while the slabs are painted.
struct SharedRun {
    std::mutex mutex;
    std::condition_variable changed;
    std::atomic<int> next {0};
    std::atomic<bool> stop {false};
    int reported = 0;
    int running = 0;
    std::exception_ptr error;

    void fail(std::exception_ptr exception)
    {
        std::lock_guard lock(mutex);
        if (!error)
            error = exception;
        stop = true;
    }
};

void work(SharedRun &run, int count, const SlabTask &task)
{
    const auto rowDone = [&run] {
        std::lock_guard lock(run.mutex);
        ++run.reported;
        run.changed.notify_one();
    };
    try {
        for (int slab = run.next++; slab < count && !run.stop; slab = run.next++)
            task(slab, rowDone);
    } catch (...) {
        run.fail(std::current_exception());
    }
    // Notified under the lock: once it is released the caller may return.
    std::lock_guard lock(run.mutex);
    --run.running;
    run.changed.notify_one();
}

// Steps once for every row reported until no worker runs, and no more once
// anything has failed.
void followProgress(SharedRun &run, const ProgressFn &step)
{
    int stepped = 0;
    std::unique_lock lock(run.mutex);
    for (;;) {
        run.changed.wait(lock, [&] { return run.running == 0 || run.reported > stepped; });
        int due = run.reported - stepped;
        if (due == 0)
            return;
        if (run.stop) { // nothing more to show: the run fails
            stepped = run.reported;
            continue;
        }
        lock.unlock();
        try {
            for (; due > 0; --due, ++stepped) {
                if (step)
                    step();
            }
        } catch (...) {
            run.fail(std::current_exception());
        }
        lock.lock();
    }
}
} // namespace

void RunSlabWorkers(int count, const SlabTask &task, const ProgressFn &step, int workers)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = std::min(count, workers > 0 ? workers : pool->maxThreadCount());
    // A caller on the pool itself could wait for threads it holds.
    if (threads <= 1 || pool->contains(QThread::currentThread())) {
        for (int slab = 0; slab < count; ++slab)
            task(slab, [&step] {
                if (step)
                    step();
            });
        return;
    }
    SharedRun run;
    run.running = threads;
    for (int i = 0; i < threads; ++i)
        pool->start([&run, count, &task] { work(run, count, task); });
    followProgress(run, step);
    if (run.error)
        std::rethrow_exception(run.error);
}
