/*
 * Checks a millisecond counter that wraps at 32 bits, and its text form. TickCountAt is tested
 * with fixed clock values, and GetTickCount against the steady clock and a short sleep.
 */
#include "platform/TickCount.h"
#include "platform/TickCountText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {
std::uint32_t SteadyMilliseconds()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the value modulo 2^32, which is how the tick count wraps.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

TEST(TickCountText, IsUnsignedDecimalWithoutLeadingZeros)
{
    // Values from 2147483648 up would come out negative if they passed through a signed int.
    const struct {
        std::uint32_t ticks;
        const char *text;
    } cases[] = {
        {0u, "0"},
        {7u, "7"},
        {2147483647u, "2147483647"},
        {2147483648u, "2147483648"},
        {3000000000u, "3000000000"},
        {4294967295u, "4294967295"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TickCountText(c.ticks), QString::fromLatin1(c.text)) << c.ticks;
}

// 2^32 ms is 4294967 s and 296 ms.
TEST(TickCount, WholeMillisecondsWrappingAtTwoToThe32)
{
    // Parts of a millisecond are dropped, not rounded: 999999 ns is still 0. At 4294967 s,
    // 295999999 ns gives the highest value and one more nanosecond gives 0.
    const struct {
        time_t seconds;
        long nanoseconds;
        std::uint32_t ticks;
    } cases[] = {
        {0, 0, 0u},
        {0, 999999, 0u},
        {0, 1000000, 1u},
        {0, 999999999, 999u},
        {86400, 500000000, 86400500u},
        {2147483, 648000000, 2147483648u},
        {4294967, 295999999, 4294967295u},
        {4294967, 296000000, 0u},
        {4294967, 297500000, 1u},
        {8589934, 592000000, 0u},
        {10000000, 0, 1410065408u}, // 10^10 ms less 2 x 2^32
    };
    for (const auto &c : cases) {
        const timespec clock {c.seconds, c.nanoseconds};
        EXPECT_EQ(TickCountAt(clock), c.ticks) << c.seconds << " s " << c.nanoseconds << " ns";
    }
}

// std::chrono::steady_clock reads the same monotonic clock on Linux.
TEST(TickCount, FollowsTheSteadyClock)
{
    const std::uint32_t before = SteadyMilliseconds();
    // Read between the two clock samples, so its distance from the first cannot exceed theirs.
    const std::uint32_t ticks = GetTickCount();
    const std::uint32_t after = SteadyMilliseconds();
    // Unsigned differences stay right across a wrap.
    EXPECT_LE(ticks - before, after - before);
}

TEST(TickCount, NeverGoesBackAndCountsElapsedTime)
{
    const std::uint32_t first = GetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const std::uint32_t second = GetTickCount();
    EXPECT_GE(second - first, 30u);
    // Catches a step backwards, which the check above lets through: a difference of -1 becomes
    // 4294967295.
    EXPECT_LT(second - first, 60000u);
}
} // namespace
