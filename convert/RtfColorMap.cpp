/*
 * Sizes the colour table to a power of two and doubles it when FindOrAdd passes half full.
 */
#include "convert/RtfColorMap.h"

#include <algorithm>
#include <bit>

namespace {
constexpr int kMinBits = 10;
} // namespace

RtfColorMap::RtfColorMap(std::size_t expected)
{
    // At most half full.
    const int bits = std::max(kMinBits, int(std::bit_width(expected * 2)));
    mSlots.resize(std::size_t(1) << bits);
    mShift = 64 - bits;
}

void RtfColorMap::grow()
{
    std::vector<Slot> old(mSlots.size() * 2);
    old.swap(mSlots);
    // Twice the slots need one more hash bit: 1024 to 2048 takes the shift from 54 to 53, before
    // any slotOf below.
    --mShift;
    const std::size_t mask = mSlots.size() - 1;
    for (const Slot &slot : old) {
        if (slot.Number == 0)
            continue;
        std::size_t i = slotOf(slot.Color);
        while (mSlots[i].Number != 0)
            i = (i + 1) & mask;
        mSlots[i] = slot;
    }
}
