#include "convert/RtfColorTable.h"

namespace {
constexpr std::size_t kFirstSize = 1024;

std::size_t slotOf(TColor color, std::size_t mask)
{
    return std::size_t((std::uint64_t(color) * 0x9E3779B97F4A7C15ull) >> 40) & mask;
}
} // namespace

RtfColorTable::RtfColorTable() : mSlots(kFirstSize, 0), mMask(kFirstSize - 1) {}

int RtfColorTable::IndexOf(TColor color)
{
    const std::uint64_t key = std::uint64_t(color) + 1;
    for (std::size_t slot = slotOf(color, mMask);; slot = (slot + 1) & mMask) {
        const std::uint64_t entry = mSlots[slot];
        if ((entry & 0xFFFFFFFFFull) == key)
            return int(entry >> 36);
        if (entry == 0) {
            mColors.push_back(color);
            const int index = int(mColors.size());
            mSlots[slot] = key | std::uint64_t(index) << 36;
            if (2 * mColors.size() > mSlots.size())
                grow();
            return index;
        }
    }
}

void RtfColorTable::grow()
{
    std::vector<std::uint64_t> old(mSlots.size() * 2, 0);
    old.swap(mSlots);
    mMask = mSlots.size() - 1;
    for (const std::uint64_t entry : old) {
        if (entry == 0)
            continue;
        std::size_t slot = slotOf(TColor((entry & 0xFFFFFFFFFull) - 1), mMask);
        while (mSlots[slot] != 0)
            slot = (slot + 1) & mMask;
        mSlots[slot] = entry;
    }
}
