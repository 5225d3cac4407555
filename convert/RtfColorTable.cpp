#include "convert/RtfColorTable.h"

#include "convert/RtfColorMap.h"

namespace {
// How far ahead of the run numbered its colour's slot is fetched: in the
// cache by the time the run is reached.
constexpr std::size_t kAhead = 32;
} // namespace

std::vector<TColor> NumberRtfColors(std::span<RtfRun> runs)
{
    std::vector<TColor> table;
    // Room for a colour every four runs before the map grows.
    RtfColorMap numbers(runs.size() / 4);
    table.reserve(runs.size() / 4);
    const std::size_t count = runs.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count)
            numbers.Prefetch(runs[i + kAhead].Color);
        const int next = int(table.size()) + 1;
        runs[i].ColorIndex = numbers.FindOrAdd(runs[i].Color, next);
        if (runs[i].ColorIndex == next)
            table.push_back(runs[i].Color);
    }
    return table;
}
