#pragma once

#include "convert/RtfColorMap.h"
#include "convert/RtfDocument.h"

#include <span>
#include <vector>

// Numbers the colours of runs by first use, from 1, the runs given a part at
// a time in text order.
class RtfColorNumbering {
public:
    // Room for about `expected` colours before the map grows.
    explicit RtfColorNumbering(std::size_t expected = 0);

    // Gives each run the number of its colour.
    void Number(std::span<RtfRun> runs);
    // The colours in number order.
    std::vector<TColor> Take() { return std::move(mTable); }

private:
    RtfColorMap mNumbers;
    std::vector<TColor> mTable;
};
