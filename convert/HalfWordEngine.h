#pragma once

#include <cstdint>
#include <random>

// A 32-bit engine that hands out both halves of each 64-bit Mersenne Twister
// word, so one draw of a character costs half a word: the character stream
// of a large picture draws millions of them.
class HalfWordEngine {
public:
    using result_type = std::uint32_t;

    explicit HalfWordEngine(std::seed_seq &seed) : mEngine(seed) {}

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xFFFFFFFFu; }

    result_type operator()()
    {
        mHaveHigh = !mHaveHigh;
        if (!mHaveHigh)
            return static_cast<result_type>(mWord >> 32);
        mWord = mEngine();
        return static_cast<result_type>(mWord);
    }

private:
    std::mt19937_64 mEngine;
    std::uint64_t mWord = 0;
    bool mHaveHigh = false;
};
