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
            Prefetch(runs[i + kAhead].Color);
        runs[i].ColorIndex = Number(runs[i].Color);
    }
}
