#pragma once

#include <functional>

// How many threads large jobs are split over: the machine's cores, at most 8
// (past that the memory, not the cores, sets the pace).
int ParallelWorkers();

// Runs job(0) to job(count - 1), spread over ParallelWorkers() threads, the
// calling one among them, and returns once all have run. The first exception
// a job throws is thrown here, after the others have stopped.
void ParallelFor(int count, const std::function<void(int)> &job);
