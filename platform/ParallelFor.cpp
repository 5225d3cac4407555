/*
 * Hands out job numbers from one atomic counter to the calling thread and its helpers, so a thread
 * that finishes early takes the next number.
 */
#include "platform/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

int ParallelWorkers()
{
    // hardware_concurrency may return 0 when the count is unknown, which the clamp turns into 1.
    static const int workers = std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
    return workers;
}

void ParallelFor(int count, const std::function<void(int)> &job)
{
    std::atomic<int> next {0};
    std::atomic<bool> failed {false};
    std::exception_ptr error;
    std::mutex errorLock;
    const auto work = [&] {
        for (int i = next++; i < count && !failed; i = next++) {
            try {
                job(i);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(errorLock);
                if (!error)
                    error = std::current_exception();
                failed = true;
            }
        }
    };
    std::vector<std::jthread> helpers;
    const int threads = std::min(count, ParallelWorkers());
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    // Destroying the jthreads joins them, so error is read only once no helper can write it.
    helpers.clear();
    if (error)
        std::rethrow_exception(error);
}
