/*
 * Loads the drawing page's options from an ini file and saves them back. A value that is missing,
 * unreadable or out of range gives its default; a width and height that are each allowed but too
 * large together both give theirs, while the pen is kept.
 */
#include "freedraw/FreeDrawOptions.h"

#include "platform/IniFile.h"
#include "tests/SettingsFile.h"

#include <gtest/gtest.h>

namespace {
struct RowCase {
    const char *file;
    FreeDrawOptions expected;
};

class FreeDrawOptionsLoad : public testing::TestWithParam<RowCase> {};

TEST_P(FreeDrawOptionsLoad, TakesWhatTheControlsTakeElseTheDefault)
{
    SettingsFile file;
    ASSERT_TRUE(file.store(GetParam().file));
    // Values unlike the defaults show that Load itself writes the fallback.
    FreeDrawOptions options {1, 2, 3};
    options.Load(IniFile(file.path()));
    EXPECT_EQ(options.Width, GetParam().expected.Width) << GetParam().file;
    EXPECT_EQ(options.Height, GetParam().expected.Height) << GetParam().file;
    EXPECT_EQ(options.PenIndex, GetParam().expected.PenIndex) << GetParam().file;
}

// The section name ignores case, keys may come in another order and 0x10 reads as 16. Width and
// height run from 0 to 32767 and the pen from 0 to 93.
INSTANTIATE_TEST_SUITE_P(FreeDrawOptions, FreeDrawOptionsLoad,
                         testing::Values(RowCase {"", {60, 20, 1}},
                                         RowCase {"[FreeDraw]\r\nWidth=80\r\nHeight=0x10\r\nPen=93\r\n", {80, 16, 93}},
                                         RowCase {"[freedraw]\r\nPen=0\r\nHeight=0\r\nWidth=32767\r\n", {32767, 0, 0}},
                                         RowCase {"[FreeDraw]\r\nWidth=-1\r\nHeight=32768\r\nPen=94\r\n", {60, 20, 1}},
                                         RowCase {"[FreeDraw]\r\nWidth=wide\r\nHeight=\r\nPen=-1\r\n", {60, 20, 1}},
                                         // At most 1,754,480 cells: 32767 x 53 is 1,736,651, 32767 x 54 is 1,769,418.
                                         RowCase {"[FreeDraw]\r\nWidth=32767\r\nHeight=53\r\nPen=7\r\n",
                                                  {32767, 53, 7}},
                                         RowCase {"[FreeDraw]\r\nWidth=32767\r\nHeight=54\r\nPen=7\r\n", {60, 20, 7}},
                                         RowCase {"[FreeDraw]\r\nWidth=2000\r\nHeight=1000\r\n", {60, 20, 1}}));

TEST(FreeDrawOptionsSave, WritesTheRowsInOrder)
{
    SettingsFile file;
    ASSERT_TRUE(file.store("[FreeDraw]\r\nWidth=9\r\nPen=4\r\nHeight=5\r\n"));
    FreeDrawOptions options;
    options.Load(IniFile(file.path()));
    // A second file, so that the order found in the first, with the pen before the height, cannot
    // carry over.
    IniFile saved(file.path("saved.ini"));
    options.Save(saved);
    EXPECT_EQ(file.lines("saved.ini"), (QStringList {"[FreeDraw]", "Width=9", "Height=5", "Pen=4"}));
}
} // namespace
