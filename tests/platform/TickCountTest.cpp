/*
 * Checks that a 32-bit tick count is printed as an unsigned number: from 2147483648 up, a signed
 * conversion would give a negative text.
 */
#include "platform/TickCountText.h"

#include <gtest/gtest.h>

namespace {
TEST(TickCountText, IsUnsignedDecimalWithoutLeadingZeros)
{
    const struct {
        std::uint32_t ticks;
        const char *text;
    } cases[] = {
        { 0u, "0" },
        { 7u, "7" },
        { 2147483647u, "2147483647" },
        { 2147483648u, "2147483648" },
        { 3000000000u, "3000000000" },
        { 4294967295u, "4294967295" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TickCountText(c.ticks), QString::fromLatin1(c.text)) << c.ticks;
}
} // namespace
