/*
 * Checks the conversion of points to pixels, points * dpi / 72, first with a given resolution and
 * then with the primary screen's.
 */
#include "platform/PointSize.h"

#include <QGuiApplication>
#include <QScreen>
#include <climits>
#include <gtest/gtest.h>

namespace {
TEST(PointsToPixels, RoundToNearestAndStayBetweenOneAndAMillion)
{
    struct Case {
        int points;
        int dpi;
        int pixels;
    };
    // 8 points at 96 dpi are 10.67, so 11. INT_MAX * 96 does not fit in 32 bits, yet must give the
    // upper limit.
    for (const Case c :
         {Case {8, 96, 11}, Case {9, 96, 12}, Case {72, 96, 96}, Case {10, 120, 17}, Case {12, 72, 12}, Case {0, 96, 1},
          Case {1, 96, 1}, Case {3, 96, 4}, Case {3, 84, 4}, // 3.5 rounds up
          Case {-8, 96, 1}, Case {INT_MAX, 96, 1000000}, Case {750000, 96, 1000000}, Case {749999, 96, 999999}})
        EXPECT_EQ(PointsToPixels(c.points, c.dpi), c.pixels) << c.points << " pt at " << c.dpi;
}

TEST(PointsToScreenPixels, UseTheScreensResolution)
{
    // The expected pixels below hold only at 96 dpi.
    ASSERT_EQ(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()), 96);
    const int cases[][2] = {{1, 1}, {8, 11}, {10, 13}, {14, 19}, {0, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(PointsToScreenPixels(c[0]), c[1]) << c[0] << " points";
}
} // namespace
