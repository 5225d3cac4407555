/*
 * Pins down how the ranges of two scroll bars follow from a page size and a drawing size. The bars
 * returned by one call go back in as the first argument of the next, so the tests cover fresh bars
 * as well as bars that carry an earlier range and position.
 */
#include "convert/CanvasScrollBars.h"

#include <gtest/gtest.h>

namespace {
const QSize kPage(600, 400);

TEST(UpdateScrollBars, BarsRangeTheOverhangWithFiftyToSpare)
{
    // An enabled bar's maximum is the overhang plus 50: 900 - 600 + 50 = 350 and 520 - 400 + 50 =
    // 170. The other bar's room decides only whether a bar is enabled; the maximum still counts
    // from the full page, so width 590 gives 590 - 600 + 50 = 40.
    const struct {
        const char *what;
        QSize drawing;
        bool bottomEnabled;
        int bottomMaximum;
        bool leftEnabled;
        int leftMaximum;
    } cases[] = {
        {"fits", QSize(300, 200), false, 100, false, 100},
        {"300 wider", QSize(900, 200), true, 350, false, 100},
        {"120 higher", QSize(300, 520), false, 100, true, 170},
        {"both", QSize(900, 520), true, 350, true, 170},
        // The other bar takes room from the page: width 590 overhangs 600 - 16.
        {"under the vertical bar", QSize(590, 200), true, 40, false, 100},
        {"under the horizontal bar", QSize(300, 390), false, 100, true, 40},
        {"just beside the bars", QSize(584, 383), false, 100, false, 100},
    };
    for (const auto &c : cases) {
        const CanvasScrollBars bars = UpdateScrollBars({}, kPage, c.drawing);
        EXPECT_EQ(bars.Bottom.Enabled, c.bottomEnabled) << c.what;
        EXPECT_EQ(bars.Bottom.Maximum, c.bottomMaximum) << c.what;
        EXPECT_EQ(bars.Left.Enabled, c.leftEnabled) << c.what;
        EXPECT_EQ(bars.Left.Maximum, c.leftMaximum) << c.what;
    }
}

TEST(UpdateScrollBars, AFittingDrawingKeepsTheBarsAsTheyWere)
{
    CanvasScrollBars bars = UpdateScrollBars({}, kPage, QSize(900, 700));
    bars.Bottom.Position = 350;
    bars.Left.Position = 20;
    const CanvasScrollBars after = UpdateScrollBars(bars, kPage, QSize(100, 100));
    EXPECT_TRUE(after.Bottom.Enabled);
    EXPECT_EQ(after.Bottom.Maximum, 350);
    EXPECT_EQ(after.Bottom.Position, 350);
    EXPECT_TRUE(after.Left.Enabled);
    EXPECT_EQ(after.Left.Maximum, 350);
    EXPECT_EQ(after.Left.Position, 20);
}

TEST(UpdateScrollBars, ALowerMaximumPullsThePositionDown)
{
    CanvasScrollBars bars = UpdateScrollBars({}, kPage, QSize(900, 200));
    bars.Bottom.Position = 350;
    // The new maximum is 700 - 600 + 50 = 150, so the old position of 350 would lie outside the
    // range.
    bars = UpdateScrollBars(bars, kPage, QSize(700, 200));
    EXPECT_EQ(bars.Bottom.Maximum, 150);
    EXPECT_EQ(bars.Bottom.Position, 150);
}

TEST(UpdateScrollBars, AGrowingPageNeverDisablesABar)
{
    const CanvasScrollBars bars = UpdateScrollBars({}, kPage, QSize(900, 200));
    const CanvasScrollBars resized = UpdateScrollBars(bars, QSize(1200, 800), QSize(900, 200));
    EXPECT_TRUE(resized.Bottom.Enabled);
    EXPECT_EQ(resized.Bottom.Maximum, 350);
}
} // namespace
