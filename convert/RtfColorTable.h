#pragma once

#include "convert/rImgInfo.h"

#include <cstdint>
#include <vector>

// The colours of a document numbered by first use from 1 (0 stays the
// reader's default), found again in a few steps: an open hash table, so a
// picture with hundreds of thousands of colours still costs little per run.
class RtfColorTable {
public:
    RtfColorTable();

    int IndexOf(TColor color);
    const std::vector<TColor> &Colors() const { return mColors; }

private:
    void grow();

    std::vector<std::uint64_t> mSlots; // colour + 1 in the low half, index in the high half; 0 is free
    std::vector<TColor> mColors;
    std::size_t mMask = 0;
};
