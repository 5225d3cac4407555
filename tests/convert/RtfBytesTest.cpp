#include "convert/RtfBytes.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {
// Every length of number, each side of a power of ten, and the ends of int.
TEST(RtfBytes, PutsNumbersAsDecimalDigits)
{
    for (const int value : {0, 1, 9, 10, 99, 100, 101, 999, 1000, 65535, 99999, 100000, 210761, 9999999, 10000000,
                            999999999, 1000000000, INT_MAX, -1, -9, -10, -8704, -10179, -32768, INT_MIN}) {
        char out[16];
        const char *end = rtf_bytes::PutNumber(out, value);
        EXPECT_EQ(std::string(out, std::size_t(end - out)), std::to_string(value));
    }
}
} // namespace
