#pragma once

#include "convert/rImgInfo.h"

#include <cstdint>
#include <vector>

// Colours to their numbers (from 1), open addressing in one flat array: a
// lookup is one or two cache lines where a node-based map costs several.
class RtfColorMap {
public:
    explicit RtfColorMap(std::size_t expected = 0);

    // The colour's number; a colour not there yet gets `number`.
    int FindOrAdd(TColor color, int number)
    {
        const std::size_t mask = mSlots.size() - 1;
        for (std::size_t i = slotOf(color);; i = (i + 1) & mask) {
            Slot &slot = mSlots[i];
            if (slot.Number == 0) {
                slot = {color, number};
                if (++mSize * 2 > mSlots.size())
                    grow();
                return number;
            }
            if (slot.Color == color)
                return slot.Number;
        }
    }
    // Starts bringing the colour's first slot into the cache.
    void Prefetch(TColor color) const { __builtin_prefetch(&mSlots[slotOf(color)]); }

private:
    struct Slot {
        TColor Color = 0;
        int Number = 0; // 0: empty
    };
    std::size_t slotOf(TColor color) const
    {
        return std::size_t((std::uint64_t(color) * 0x9E3779B97F4A7C15ull) >> mShift);
    }
    void grow();

    std::vector<Slot> mSlots;
    int mShift = 0;
    std::size_t mSize = 0;
};
