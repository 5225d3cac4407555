/*
 * Reads the monotonic clock and reduces it to a wrapping 32-bit count of milliseconds.
 */
#include "platform/TickCount.h"

std::uint32_t GetTickCount()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return TickCountAt(now);
}

std::uint32_t TickCountAt(const timespec &clock)
{
    // Summed in 64 bits, so the cut to 32 bits happens only at the end; 2 s and 1999999 ns give
    // 2001.
    const auto ms =
        static_cast<std::uint64_t>(clock.tv_sec) * 1000u + static_cast<std::uint64_t>(clock.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
}
