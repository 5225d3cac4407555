/*
 * Checks how a picture becomes lines of ramp characters, stage by stage and then whole. A pixel is
 * reduced to the truncated mean of its channels, inverted, looked up in a ramp and written as two
 * equal characters, so white gives the first character of the ramp and black the last. The ramp
 * index given to BuildTextOutput replaces the ramp held in the options, and the callback runs once
 * a row. The last test covers what is saved when the shown text may have been edited.
 */
#include "convert/TextOutput.h"
#include "tests/convert/TestPictures.h"

#include <gtest/gtest.h>

namespace {
QRgb gray(int level)
{
    return qRgb(level, level, level);
}

TEST(GrayToChar, EachRampCoversItsRangesWithTheLowerCharacterOnBoundaries)
{
    // Both ends are inclusive, and the ranges of one ramp meet without a gap from 0 to 255. With n
    // levels, range k ends at 255 * k / n rounded down: for ten levels the third ends at 76.5, so
    // 76 still gives the quote and 77 the t.
    const struct {
        const QString *ramp;
        int first;
        int last;
        char ch;
    } ranges[] = {
        {&kGrayRamp5, 0, 51, ' '},     {&kGrayRamp5, 52, 102, 't'},   {&kGrayRamp5, 103, 153, 'k'},
        {&kGrayRamp5, 154, 204, 'D'},  {&kGrayRamp5, 205, 255, 'M'},  {&kGrayRamp10, 0, 25, ' '},
        {&kGrayRamp10, 26, 51, ';'},   {&kGrayRamp10, 52, 76, '"'},   {&kGrayRamp10, 77, 102, 't'},
        {&kGrayRamp10, 103, 127, 'J'}, {&kGrayRamp10, 128, 153, 'k'}, {&kGrayRamp10, 154, 178, 'w'},
        {&kGrayRamp10, 179, 204, 'Z'}, {&kGrayRamp10, 205, 229, 'R'}, {&kGrayRamp10, 230, 255, 'M'},
        {&kGrayRamp15, 0, 17, ' '},    {&kGrayRamp15, 18, 34, ':'},   {&kGrayRamp15, 35, 51, ';'},
        {&kGrayRamp15, 52, 68, '"'},   {&kGrayRamp15, 69, 85, '!'},   {&kGrayRamp15, 86, 102, 'f'},
        {&kGrayRamp15, 103, 119, 'z'}, {&kGrayRamp15, 120, 136, 'n'}, {&kGrayRamp15, 137, 153, 'e'},
        {&kGrayRamp15, 154, 170, 'w'}, {&kGrayRamp15, 171, 187, 'U'}, {&kGrayRamp15, 188, 204, 'D'},
        {&kGrayRamp15, 205, 221, 'B'}, {&kGrayRamp15, 222, 238, '#'}, {&kGrayRamp15, 239, 255, 'M'},
    };
    for (const auto &range : ranges) {
        for (int value = range.first; value <= range.last; ++value)
            ASSERT_EQ(GrayToChar(value, *range.ramp), QLatin1Char(range.ch))
                << "value " << value << " in the " << range.ramp->size() << "-level ramp";
    }
}

TEST(GrayAndInvert, MeanIsTruncatedThenInverted)
{
    Bitmap24 picture =
        pictureOf(5, 1, {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 255, 254), qRgb(10, 20, 31), qRgb(255, 0, 0)});
    GrayAndInvert(picture);
    // The third pixel sums to 764, whose third is 254 once truncated, and 255 - 254 is 1; rounding
    // would give 0. The fourth sums to 61, so 20 and then 235.
    const int expected[] = {0, 255, 1, 235, 170};
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(picture.pixel(x, 0), gray(expected[x])) << "pixel " << x;
}

TEST(LoadGrayRamp, ListIndexChoosesTheRampAndOtherIndexesKeepIt)
{
    // A null ramp marks an index outside 0 to 2, for which the text already in GrayChars must
    // stay.
    const struct {
        int index;
        const QString *ramp;
    } cases[] = {{0, &kGrayRamp5}, {1, &kGrayRamp10}, {2, &kGrayRamp15}, {-1, nullptr}, {3, nullptr}};
    for (const auto &c : cases) {
        rImgInfo info;
        info.GrayChars = QStringLiteral("kept");
        LoadGrayRamp(info, c.index);
        EXPECT_EQ(info.GrayChars, c.ramp ? *c.ramp : QStringLiteral("kept")) << "index " << c.index;
    }
}

TEST(BuildTextOutput, EachPixelBecomesTwoRampCharactersAndEachRowALine)
{
    // White, black, the 5-level boundary 51|52 (gray 204 and 203), a near
    // white that inverts to 1, and red (gray 85, inverted 170).
    Bitmap24 picture = pictureOf(
        3, 2, {qRgb(255, 255, 255), qRgb(0, 0, 0), gray(204), gray(203), qRgb(255, 255, 254), qRgb(255, 0, 0)});
    rImgInfo info;
    int steps = 0;
    const QStringList lines = BuildTextOutput(picture, info, 0, [&] { ++steps; });
    // The inverted levels are 0, 255, 51 and then 52, 1, 170.
    EXPECT_EQ(lines, QStringList({"  MM  ", "tt  DD"}));
    EXPECT_EQ(info.GrayChars, kGrayRamp5);
    EXPECT_EQ(steps, 2);
}

TEST(BuildTextOutput, AnotherRampChangesOnlyTheCharacters)
{
    const Bitmap24 source = pictureOf(3, 2, {gray(204), gray(203), gray(128), gray(0), gray(255), gray(30)});
    rImgInfo info;
    // The conversion takes a picture it may change, so each call gets its own copy of the source.
    Bitmap24 first = source;
    const QStringList five = BuildTextOutput(first, info, 0, {});
    Bitmap24 second = source;
    const QStringList fifteen = BuildTextOutput(second, info, 2, {});
    // Gray 128 inverts to 127, a k among five levels and an n among fifteen; gray 30 inverts to
    // 225, M and #.
    EXPECT_EQ(five, QStringList({"  ttkk", "MM  MM"}));
    EXPECT_EQ(fifteen, QStringList({";;\"\"nn", "MM  ##"}));
    EXPECT_EQ(info.GrayChars, kGrayRamp15);
}

TEST(BuildTextOutput, OtherOptionsHaveNoEffect)
{
    const Bitmap24 source = pictureOf(2, 2, {gray(0), gray(90), gray(180), gray(255)});
    rImgInfo plain;
    rImgInfo styled;
    styled.FontName = "Liberation Serif";
    styled.FontSize = 14;
    styled.Bold = styled.Italic = true;
    styled.LineHeight = -7;
    styled.CharMode = TextMode::ZeroAndOne;
    styled.CustomChar = "xyz";
    styled.BGColor = 0x0000FF;
    Bitmap24 a = source;
    Bitmap24 b = source;
    EXPECT_EQ(BuildTextOutput(a, plain, 1, {}), BuildTextOutput(b, styled, 1, {}));
}

TEST(BuildTextOutput, AnEmptyPictureGivesNoLines)
{
    rImgInfo info;
    Bitmap24 empty;
    int steps = 0;
    // No row means no step, yet the ramp is still loaded into the options.
    EXPECT_TRUE(BuildTextOutput(empty, info, 1, [&] { ++steps; }).isEmpty());
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(info.GrayChars, kGrayRamp10);
}

TEST(TextLinesToSave, UneditedOutputKeepsItsRowsEditedTextItsLines)
{
    // Text equal to the output joined by line breaks returns the output itself, so an empty view
    // can stand for one empty row or for none. Other text is split at its breaks without a line
    // after the final one, so a lone break saves one empty line.
    const struct {
        const char *name;
        QString shown;
        QStringList output;
        QStringList saved;
    } cases[] = {
        {"rows", "ab\ncd", {"ab", "cd"}, {"ab", "cd"}},
        {"one empty row", "", {""}, {""}},
        {"three empty rows", "\n\n", {"", "", ""}, {"", "", ""}},
        {"no rows", "", {}, {}},
        {"edited", "ab\nxy\n", {"ab", "cd"}, {"ab", "xy"}},
        {"edited empty rows", "\n", {"", "", ""}, {""}},
        {"emptied", "", {"ab", "cd"}, {}},
        {"a break typed after the last row", "ab\ncd\n", {"ab", "cd"}, {"ab", "cd"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextLinesToSave(c.shown, c.output), c.saved) << c.name;
}
} // namespace
