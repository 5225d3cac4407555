/*
 * Checks two rules that turn stored or chosen list positions into valid ones: which font to select
 * for an output format, and which text mode a list position stands for.
 */
#include "convert/ConvertPageRules.h"

#include <gtest/gtest.h>

namespace {

// One call and its expected result: the stored position, the number of fonts in the list, and the
// position to select, where -1 means none.
struct FontCase {
    OutputFormat format;
    int stored;
    int count;
    int selected;
};

class StoredFont : public testing::TestWithParam<FontCase> {};

TEST_P(StoredFont, SelectsByTheFormatsRule)
{
    const FontCase c = GetParam();
    EXPECT_EQ(StoredFontSelection(c.format, c.stored, c.count), c.selected);
}

// A position past the end selects nothing for Html but the first font for Rtf and Image: 12 of 12
// gives -1 or 0. A stored -1 stays -1 for Image as well.
INSTANTIATE_TEST_SUITE_P(
    ConvertPageRules, StoredFont,
    testing::Values(FontCase {OutputFormat::Html, 3, 12, 3}, FontCase {OutputFormat::Html, 12, 12, -1},
                    FontCase {OutputFormat::Html, -1, 12, -1}, FontCase {OutputFormat::Rtf, 11, 12, 11},
                    FontCase {OutputFormat::Rtf, 12, 12, 0}, FontCase {OutputFormat::Rtf, 99, 12, 0},
                    FontCase {OutputFormat::Image, 12, 12, 0}, FontCase {OutputFormat::Image, -1, 12, -1},
                    // No fixed-pitch font at all: nothing can be selected.
                    FontCase {OutputFormat::Rtf, 0, 0, -1}, FontCase {OutputFormat::Html, 0, 0, -1}));

TEST(ConvertPageRules, TextModeOutsideTheListGivesCustomText)
{
    EXPECT_EQ(CharModeFromListIndex(0), TextMode::CustomText);
    EXPECT_EQ(CharModeFromListIndex(1), TextMode::RandomChar);
    EXPECT_EQ(CharModeFromListIndex(4), TextMode::Numeric);
    EXPECT_EQ(CharModeFromListIndex(5), TextMode::ZeroAndOne);
    // One step outside the list at either end, where valid positions run from 0 to 5.
    EXPECT_EQ(CharModeFromListIndex(-1), TextMode::CustomText);
    EXPECT_EQ(CharModeFromListIndex(6), TextMode::CustomText);
}

} // namespace
