/*
 * Checks the steps that turn drawn rows into finished ones: trimming blanks, doubling characters
 * and changing half of the drawing. The trim and the two split effects change the list passed to
 * them. What counts as blank is the unit given by the caller, a space or the background character.
 */
#include "textart/TextArtRows.h"

#include <gtest/gtest.h>

using namespace TextArtRows;

namespace {
TEST(TextArtRowsBlank, IsTheUnitOncePerCharacterOfTheFirstRow)
{
    EXPECT_EQ(BlankRow("@@@@", " "), "    ");
    EXPECT_EQ(BlankRow("@@@", "I"), "III");
    // Under 2 characters the unit stands once, so an empty row is never blank.
    EXPECT_EQ(BlankRow("@", "I"), "I");
    EXPECT_EQ(BlankRow("", " "), " ");
}

TEST(TextArtRowsTrim, DropsBlankRowsAboveAndBelowOnly)
{
    // The first row and the last two go, while the blank row between the inked ones stays. The ink
    // ends in column 3, so 6 columns become 3.
    QStringList rows {"      ", "  @   ", "      ", "  @   ", "      ", "      "};
    TrimLines(rows, " ", false);
    EXPECT_EQ(rows, (QStringList {"  @", "   ", "  @"}));
}

TEST(TextArtRowsTrim, CommonBlanksAreTheBackgroundCharacter)
{
    QStringList rows {"IIII", "I@@I", "IIII"};
    TrimLines(rows, "I", false);
    EXPECT_EQ(rows, QStringList {"I@@"});
}

TEST(TextArtRowsTrim, AllBlankRowsLeaveNothing)
{
    QStringList spaces {"   ", "   "};
    TrimLines(spaces, " ", true);
    EXPECT_TRUE(spaces.isEmpty());

    QStringList none;
    TrimLines(none, " ", true);
    EXPECT_TRUE(none.isEmpty());
}

TEST(TextArtRowsTrim, CutsEveryRowToTheContentWidthAndNeverOnTheLeft)
{
    // The ink ends in columns 2 and 4; the larger decides, so both rows keep 4 columns and no ink
    // is lost.
    QStringList rows {" @      ", "   @    "};
    TrimLines(rows, " ", false);
    EXPECT_EQ(rows, (QStringList {" @  ", "   @"}));
}

TEST(TextArtRowsTrim, ConstrainWritesEveryCharacterTwice)
{
    QStringList rows {"ab  ", "c d "};
    TrimLines(rows, " ", true);
    EXPECT_EQ(rows, (QStringList {"aabb  ", "cc  dd"}));
}

TEST(TextArtRowsWidth, ReadsUnitsAsSpacesAndIgnoresTrailingControls)
{
    struct Case {
        QStringList rows;
        QString unit;
        int width;
    };
    // Units at the end are read as spaces, and spaces and controls at the end add no width, so
    // "@\t\r " has width 1. An empty unit makes nothing blank, so "@I" has width 2.
    const Case cases[] = {
        {{}, " ", 0},
        {{"@@  ", "@   "}, " ", 2},
        {{"I@II", "@III"}, "I", 2},
        {{"@\t\r ", "@"}, " ", 1},
        {{"IIII"}, "I", 0},
        // Only the unit is blank: a space in "Common" stays content.
        {{"@ II"}, "I", 1},
        {{"@I"}, "", 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetContentWidth(c.rows, c.unit), c.width) << c.rows.join('|').toStdString();
}

TEST(TextArtRowsUpDown, ChangesTheLowerHalfWithTheOddRowBelow)
{
    struct Case {
        int count;
        int firstChanged; // 0-based
    };
    // The first changed row is count / 2 rounded down: 0 for 1 row, 2 for 4 and 2 for 5.
    for (const Case c : {Case {1, 0}, Case {4, 2}, Case {5, 2}}) {
        QStringList rows(c.count, "@ @");
        ApplyUpDown(rows, "@", "I");
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(rows[i], i < c.firstChanged ? "@ @" : "I I") << c.count << " rows, row " << i;
    }
}

TEST(TextArtRowsUpDown, MatchesCaseAndLeavesOtherCharacters)
{
    QStringList rows {"a", "aAb"};
    ApplyUpDown(rows, "a", "I");
    EXPECT_EQ(rows, (QStringList {"a", "IAb"}));
}

TEST(TextArtRowsLeftRight, OddLengthGivesTheRightPartOneMore)
{
    QStringList rows {"@@@@@@@", "@ @ @ @"};
    ApplyLeftRight(rows, "@", "I");
    EXPECT_EQ(rows, (QStringList {"@@@IIII", "@ @ I I"}));
}

TEST(TextArtRowsLeftRight, SplitsEveryRowAtHalfTheFirstRow)
{
    // Half of the first row's 4 characters is 2, and that holds for all rows: the second has
    // nothing beyond it, the third changes 4.
    QStringList rows {"@@@@", "@@", "@@@@@@"};
    ApplyLeftRight(rows, "@", "I");
    EXPECT_EQ(rows, (QStringList {"@@II", "@@", "@@IIII"}));
}

TEST(TextArtRowsSplitEffects, EmptyRowsAndEmptyPatternChangeNothing)
{
    QStringList none;
    ApplyUpDown(none, "@", "I");
    ApplyLeftRight(none, "@", "I");
    EXPECT_TRUE(none.isEmpty());

    QStringList rows {"@@", "@@"};
    // A plain QString::replace() of an empty pattern would insert an "I" around the characters;
    // here the rows must stay as they are.
    ApplyUpDown(rows, "", "I");
    ApplyLeftRight(rows, "", "I");
    EXPECT_EQ(rows, (QStringList {"@@", "@@"}));
}
} // namespace
