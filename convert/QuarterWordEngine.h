#pragma once

#include <cstdint>
#include <random>

// Hands out the four 16-bit quarters of each 64-bit Mersenne Twister word:
// the character stream of a large picture draws millions of characters from
// sets of at most 88, and 16 random bits are plenty for one such draw.
class QuarterWordEngine {
public:
    explicit QuarterWordEngine(std::seed_seq &seed) : mEngine(seed) {}

    std::uint32_t Next16()
    {
        if (mLeft == 0) {
            mWord = mEngine();
            mLeft = 4;
        }
        --mLeft;
        const auto quarter = static_cast<std::uint32_t>(mWord & 0xFFFFu);
        mWord >>= 16;
        return quarter;
    }

    std::uint32_t Next32() { return Next16() << 16 | Next16(); }

private:
    std::mt19937_64 mEngine;
    std::uint64_t mWord = 0;
    int mLeft = 0;
};
