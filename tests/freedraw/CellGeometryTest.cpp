/*
 * Pins the integer arithmetic behind the drawing page with worked cases: pointer pixels to cells,
 * cells to character boxes, scroll range, size limit and pen buttons. Cells are 9 pixels wide and
 * 17 high, grid line included, and the cell, box and scroll numbers follow from these two. The
 * parameterised suites keep their cases in a struct, so a new boundary is one more row in a table.
 */
#include "freedraw/CanvasScrollRule.h"
#include "freedraw/CanvasSizeLimit.h"
#include "freedraw/PenPalette.h"
#include "freedraw/UnitFreeDraw.h"
#include "platform/GlmError.h"

#include <gtest/gtest.h>

namespace {

TEST(CellGeometry, DivisionTruncatesTowardZero)
{
    EXPECT_EQ(CellOfPoint(17, 17), QPoint(1, 1));
    // Truncation makes cell 0 reach 8 pixels further left and 16 further up; -9 and -17 are the
    // first to give -1.
    EXPECT_EQ(CellOfPoint(-8, -16), QPoint(0, 0));
    EXPECT_EQ(CellOfPoint(-9, -17), QPoint(-1, -1));
}

TEST(CellGeometry, StrokePointIsThePointerUnshifted)
{
    const rFreeDrawInfo info = MakeStrokePoint(-3, -20, QStringLiteral("A"));
    EXPECT_EQ(info.X, -3);
    EXPECT_EQ(info.Y, -20);
    EXPECT_EQ(info.Text, QStringLiteral("A"));
}

TEST(CellGeometry, CharacterBoxStartsInsideTheGridLines)
{
    // Cell (11, 4) starts at (99, 68), and one pixel more each way clears its grid lines.
    EXPECT_EQ(CharBoxOrigin(QPoint(11, 4)), QPoint(100, 69));
    EXPECT_EQ(CharBoxOrigin(QPoint(-1, 0)), QPoint(-8, 1));
}

struct ScrollCase {
    int cells;
    int panel;
    int cellExtent;
    // Empty when the bar has nothing to scroll.
    std::optional<int> maximum;
};

class CanvasScrollCases : public ::testing::TestWithParam<ScrollCase> {};

// The page's panel is 487 x 318 with bars 16 pixels thick.
TEST_P(CanvasScrollCases, EnablesOnlyWhenTheCanvasOverhangs)
{
    const ScrollCase &c = GetParam();
    EXPECT_EQ(CanvasScrollMaximum(c.panel, 16, c.cells * c.cellExtent, c.cellExtent), c.maximum);
}

// The bar takes 16 pixels, leaving 471 across and 302 down. The expected maximum is the whole
// cells of overhang plus 5: 60 columns are 540 pixels, 69 too many, which is 7 cells and so 12.
INSTANTIATE_TEST_SUITE_P(Page, CanvasScrollCases,
                         ::testing::Values(ScrollCase {52, 487, CellWidth, std::nullopt},
                                           ScrollCase {53, 487, CellWidth, 5}, ScrollCase {60, 487, CellWidth, 12},
                                           ScrollCase {32767, 487, CellWidth, 32719},
                                           ScrollCase {17, 318, CellHeight, std::nullopt},
                                           ScrollCase {18, 318, CellHeight, 5}, ScrollCase {20, 318, CellHeight, 7}));

struct SizeCase {
    int width;
    int height;
    bool accepted;
};

class CanvasSizeCases : public ::testing::TestWithParam<SizeCase> {};

TEST_P(CanvasSizeCases, RefusesRastersBeyondTheLimit)
{
    const SizeCase &c = GetParam();
    if (c.accepted)
        EXPECT_NO_THROW(CheckCanvasSize(c.width, c.height));
    else
        EXPECT_THROW(CheckCanvasSize(c.width, c.height), GlmError);
    // The check that throws and the one that answers must agree.
    EXPECT_EQ(CanvasSizeFits(c.width, c.height), c.accepted);
}

// One cell is 153 pixels, so 31330 x 56 = 1754480 cells make 268435440 pixels, and one column more
// is refused. A zero side passes even with the other at 32767.
INSTANTIATE_TEST_SUITE_P(Sizes, CanvasSizeCases,
                         ::testing::Values(SizeCase {60, 20, true}, SizeCase {0, 32767, true},
                                           SizeCase {32767, 0, true}, SizeCase {31330, 56, true}, // 2^28 pixels less 16
                                           SizeCase {31331, 56, false}, SizeCase {32767, 53, true},
                                           SizeCase {32767, 54, false}, SizeCase {32767, 32767, false}));

TEST(CanvasSize, MessageNamesTheSizeAndTheLimit)
{
    try {
        CheckCanvasSize(32767, 32767);
        FAIL() << "no error";
    } catch (const GlmError &e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("A canvas of 32767 x 32767 cells is too large; width "
                                 "times height may be at most 1754480 cells"));
    }
}

struct PenCase {
    int index;
    char character;
    QPoint position;
};

class PenPaletteCases : public ::testing::TestWithParam<PenCase> {};

TEST_P(PenPaletteCases, CharacterAndPlace)
{
    const PenCase &c = GetParam();
    EXPECT_EQ(PenCharacter(c.index), QString(QLatin1Char(c.character)));
    EXPECT_EQ(PenButtonPosition(c.index), c.position);
}

// Characters run on from '!', and 34 buttons make a row, 17 pixels apart both ways from (7, 18).
// Index 93 has 25 buttons before it in the third row: 7 + 25 * 17 = 432 and 18 + 2 * 17 = 52.
INSTANTIATE_TEST_SUITE_P(Buttons, PenPaletteCases,
                         ::testing::Values(PenCase {0, '!', QPoint(7, 18)}, PenCase {1, '"', QPoint(24, 18)},
                                           PenCase {5, '&', QPoint(92, 18)}, PenCase {33, 'B', QPoint(568, 18)},
                                           PenCase {34, 'C', QPoint(7, 35)}, PenCase {67, 'd', QPoint(568, 35)},
                                           PenCase {68, 'e', QPoint(7, 52)}, PenCase {93, '~', QPoint(432, 52)}));

} // namespace
