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
    // The colour's number, a new colour taking the next.
    int Number(TColor color)
    {
        const int next = int(mTable.size()) + 1;
        const int number = mNumbers.FindOrAdd(color, next);
        if (number == next)
            mTable.push_back(color);
        return number;
    }
    // Starts bringing the colour's place into the cache.
    void Prefetch(TColor color) const { mNumbers.Prefetch(color); }
    // The colours in number order.
    std::vector<TColor> Take() { return std::move(mTable); }

private:
    RtfColorMap mNumbers;
    std::vector<TColor> mTable;
};
