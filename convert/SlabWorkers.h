#pragma once

#include "convert/Progress.h"

#include <functional>

// Paints slab number `slab`, calling rowDone once after each row it owns.
using SlabTask = std::function<void(int slab, const std::function<void()> &rowDone)>;

// Runs the task for slabs 0 to count - 1, up to `workers` of them at once on
// the thread pool (0: as many as the pool has threads). The calling thread
// meanwhile calls step once for every rowDone of any slab, so a progress
// window keeps turning, and returns when every slab has ended; the first
// exception a task or step threw is thrown again then, the slabs not yet
// begun left undone.
void RunSlabWorkers(int count, const SlabTask &task, const ProgressFn &step, int workers = 0);
