#include "convert/RtfColorTable.h"

#include <gtest/gtest.h>

namespace {
std::vector<RtfRun> runsOf(const std::vector<TColor> &colors)
{
    std::vector<RtfRun> runs;
    for (const TColor color : colors)
        runs.push_back({int(2 * runs.size()), 2, color, 0});
    return runs;
}

std::vector<int> numbersOf(const std::vector<RtfRun> &runs)
{
    std::vector<int> numbers;
    for (const RtfRun &run : runs)
        numbers.push_back(run.ColorIndex);
    return numbers;
}
} // namespace

// Colours numbered by first use, whatever their order as numbers; a colour
// met again takes its first number back.
TEST(NumberRtfColors, NumbersColoursByFirstUse)
{
    struct Case {
        const char *what;
        std::vector<TColor> colors;
        std::vector<TColor> table;
        std::vector<int> numbers;
    };
    const Case cases[] = {
        {"none", {}, {}, {}},
        {"one black run", {0}, {0}, {1}},
        {"recurring, out of numeric order",
         {0x0A0AC8, 0xC80A0A, 0x0A0AC8, 0x0AC80A, 0xC80A0A, 0x000000, 0x0A0AC8},
         {0x0A0AC8, 0xC80A0A, 0x0AC80A, 0x000000},
         {1, 2, 1, 3, 2, 4, 1}},
        {"colours differing only above 24 bits",
         {0xFF000001, 0x00000001, 0xFF000001, 0x01000001},
         {0xFF000001, 0x00000001, 0x01000001},
         {1, 2, 1, 3}},
    };
    for (const Case &c : cases) {
        std::vector<RtfRun> runs = runsOf(c.colors);
        EXPECT_EQ(NumberRtfColors(runs), c.table) << c.what;
        EXPECT_EQ(numbersOf(runs), c.numbers) << c.what;
    }
}

// Many colours, each used twice far apart: every run of a colour shares its
// number and the numbers count up in text order.
TEST(NumberRtfColors, ManyColoursKeepTheirNumbersAcrossTheText)
{
    std::vector<TColor> colors;
    const TColor count = 70000;
    for (TColor i = 0; i < count; ++i)
        colors.push_back((i * 2654435761u) & 0xFFFFFF);
    for (TColor i = 0; i < count; ++i)
        colors.push_back(colors[i]);
    std::vector<RtfRun> runs = runsOf(colors);
    const std::vector<TColor> table = NumberRtfColors(runs);
    ASSERT_EQ(table.size(), std::size_t(count));
    for (TColor i = 0; i < count; ++i) {
        ASSERT_EQ(runs[i].ColorIndex, int(i) + 1);
        ASSERT_EQ(runs[count + i].ColorIndex, int(i) + 1);
        ASSERT_EQ(table[i], colors[i]);
    }
}
