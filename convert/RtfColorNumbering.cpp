#include "convert/RtfColorNumbering.h"

namespace {
// How far ahead of the run numbered its colour's slot is fetched: in the
// cache by the time the run is reached.
constexpr std::size_t kAhead = 32;
} // namespace

RtfColorNumbering::RtfColorNumbering(std::size_t expected) : mNumbers(expected)
{
    mTable.reserve(expected);
}

void RtfColorNumbering::Number(std::span<RtfRun> runs)
{
    const std::size_t count = runs.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count)
            mNumbers.Prefetch(runs[i + kAhead].Color);
        const int next = int(mTable.size()) + 1;
        runs[i].ColorIndex = mNumbers.FindOrAdd(runs[i].Color, next);
        if (runs[i].ColorIndex == next)
            mTable.push_back(runs[i].Color);
    }
}
