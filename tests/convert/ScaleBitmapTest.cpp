/*
 * Checks ScaleBitmap against sizes and colours worked out by hand or by a second method. A new
 * side is the old one times the factor, truncated, and a shrunk pixel is the mean of the source
 * area it covers, with partly covered pixels counted by their share. Pictures with no width but
 * some height get a test of their own, because the text, HTML and RTF outputs still have to give
 * their rows. An ARGB32 picture must come out as 24-bit too, and a result too large throws
 * GlmError.
 */
#include "convert/ScaleBitmap.h"
#include "convert/HtmlPage.h"
#include "convert/RtfDocument.h"
#include "convert/RtfWriter.h"
#include "convert/TextOutput.h"
#include "platform/GlmError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {
Bitmap24 Filled(int width, int height, QColor colour)
{
    Bitmap24 picture(width, height, QImage::Format_RGB888);
    picture.fill(colour);
    return picture;
}

struct SizeCase {
    QSize source;
    double factor;
    QSize expected;
};

class ScaledSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ScaledSizeTest, SizesAreTheProductsTruncated)
{
    const SizeCase &c = GetParam();
    const Bitmap24 scaled = ScaleBitmap(Filled(c.source.width(), c.source.height(), Qt::red), c.factor);
    EXPECT_EQ(scaled.size(), c.expected);
    // A picture with no pixels is checked by its size alone; isEmpty holds as soon as one side is
    // 0.
    if (!c.expected.isEmpty()) {
        EXPECT_EQ(scaled.format(), QImage::Format_RGB888);
    }
}

// Truncated and not rounded: 99 x 0.4 is 39.6 and gives 39, and 150 x 200 / 201 is 149.25 and
// gives 149.
INSTANTIATE_TEST_SUITE_P(
    Factors, ScaledSizeTest,
    ::testing::Values(
        // In double precision 300 x (100 / 300) is 100, and 200 x (100 / 300) is 66.67.
        SizeCase {{300, 200}, 100.0 / 300, {100, 66}}, SizeCase {{640, 480}, 320.0 / 640, {320, 240}},
        SizeCase {{250, 99}, 100.0 / 250, {100, 39}}, SizeCase {{201, 150}, 200.0 / 201, {200, 149}},
        SizeCase {{7, 5}, 1.0, {7, 5}}, SizeCase {{10, 6}, 2.0, {20, 12}}, SizeCase {{10, 6}, 1.5, {15, 9}},
        // Nothing left: an empty picture.
        SizeCase {{300, 200}, 0.0, {0, 0}}, SizeCase {{300, 200}, -0.5, {0, 0}},
        SizeCase {{300, 200}, std::numeric_limits<double>::quiet_NaN(), {0, 0}},
        // One side truncated to 0 keeps the other: H empty rows, or none.
        SizeCase {{1, 300}, 0.5, {0, 150}}, SizeCase {{300, 1}, 0.5, {150, 0}}, SizeCase {{1, 1}, 0.5, {0, 0}}));

TEST(ScaleBitmap, EmptyResultIsNull)
{
    EXPECT_TRUE(ScaleBitmap(Filled(30, 20, Qt::red), 0.0).isNull());
    EXPECT_TRUE(ScaleBitmap(Bitmap24(), 2.0).isNull());
}

// A picture one pixel wide, halved, is 0 pixels wide and keeps half its
// rows: the text, HTML and RTF outputs give that many empty rows.
TEST(ScaleBitmap, NoColumnsLeftGivesEmptyRowsInTheOutputs)
{
    const Bitmap24 scaled = ScaleBitmap(Filled(1, 6, Qt::red), 0.5);
    ASSERT_EQ(scaled.size(), QSize(0, 3));
    rImgInfo info;
    info.CustomChar = "ab";

    // A copy to hand to BuildTextOutput, so that scaled is the same for the HTML and RTF calls
    // below.
    Bitmap24 working = scaled;
    EXPECT_EQ(BuildTextOutput(working, info, 1, {}), QStringList({"", "", ""}));
    // The first line end closes the header line, the next three are the empty rows.
    EXPECT_EQ(BuildHtmlPage(scaled, info, {"<h>"}, {}),
              "<h>\r\n\r\n\r\n\r\n</Font></Font></pre></div></body></html>\r\n");
    const RtfDocument rtf = BuildRtfOutput(scaled, info, {});
    EXPECT_EQ(rtf.Rows, QStringList({"", "", ""}));
    EXPECT_EQ(WriteRtf(rtf).count("\\par\n"), 3);

    EXPECT_EQ(ScaleBitmap(Filled(6, 1, Qt::red), 0.5).size(), QSize(3, 0));
}

TEST(ScaleBitmap, HalvedCheckerIsItsMean)
{
    // Taking a single source pixel would give 0 or 255, so only averaging passes.
    Bitmap24 checker = Filled(2, 2, Qt::black);
    checker.setPixelColor(1, 0, Qt::white);
    checker.setPixelColor(0, 1, Qt::white);
    const Bitmap24 scaled = ScaleBitmap(checker, 0.5);
    ASSERT_EQ(scaled.size(), QSize(1, 1));
    EXPECT_EQ(scaled.pixelColor(0, 0), QColor(128, 128, 128)); // 127.5, rounded half up
}

TEST(ScaleBitmap, PartlyCoveredPixelsCountByTheirPart)
{
    // Three columns 0, 90, 180 shrink to two: (0 + 90 / 2) / 1.5 = 30 and
    // (90 / 2 + 180) / 1.5 = 150. The rows do the same in green.
    Bitmap24 source(3, 3, QImage::Format_RGB888);
    // Red depends on the column alone and green on the row, so mixed-up axes show. Blue is
    // constant and must come through as 40, which needs weights that add up to one.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            source.setPixelColor(x, y, QColor(90 * x, 90 * y, 40));
    }
    const Bitmap24 scaled = ScaleBitmap(source, 2.0 / 3);
    ASSERT_EQ(scaled.size(), QSize(2, 2));
    EXPECT_EQ(scaled.pixelColor(0, 0), QColor(30, 30, 40));
    EXPECT_EQ(scaled.pixelColor(1, 0), QColor(150, 30, 40));
    EXPECT_EQ(scaled.pixelColor(0, 1), QColor(30, 150, 40));
    EXPECT_EQ(scaled.pixelColor(1, 1), QColor(150, 150, 40));
}

TEST(ScaleBitmap, FlatPictureStaysFlatAtAnyFactor)
{
    const Bitmap24 source = Filled(97, 53, QColor(10, 200, 77));
    for (double factor : {0.37, 0.5, 0.99, 1.0, 1.7, 3.0}) {
        const Bitmap24 scaled = ScaleBitmap(source, factor);
        EXPECT_EQ(scaled, Filled(scaled.width(), scaled.height(), QColor(10, 200, 77))) << "factor " << factor;
    }
}

// The mean over each new pixel's area, worked out with real coverage.
QColor ReferenceMean(const Bitmap24 &source, int width, int height, int x, int y)
{
    // The step comes from the sizes and not from the factor: 37 / 11 is 3.36, where 1 / 0.3 would
    // be 3.33. That way the last new pixel ends at the source's edge.
    const double sx = double(source.width()) / width;
    const double sy = double(source.height()) / height;
    double sums[3] = {0, 0, 0};
    for (int j = int(y * sy); j < source.height() && j < (y + 1) * sy; ++j) {
        // The share of row j inside the new pixel is the overlap of two intervals. Columns work
        // the same way: new pixel 1 covers 3.36 to 6.73, so column 3 counts 0.64, 4 and 5 count
        // whole and 6 counts 0.73, together about the step of 3.36.
        const double wy = std::min(j + 1.0, (y + 1) * sy) - std::max(double(j), y * sy);
        for (int i = int(x * sx); i < source.width() && i < (x + 1) * sx; ++i) {
            const double wx = std::min(i + 1.0, (x + 1) * sx) - std::max(double(i), x * sx);
            const QColor c = source.pixelColor(i, j);
            sums[0] += c.red() * wx * wy;
            sums[1] += c.green() * wx * wy;
            sums[2] += c.blue() * wx * wy;
        }
    }
    const double area = sx * sy;
    return QColor(int(std::lround(sums[0] / area)), int(std::lround(sums[1] / area)), int(std::lround(sums[2] / area)));
}

TEST(ScaleBitmap, ShrinkingAveragesTheCoveredArea)
{
    // A fixed seed gives the same picture on each run.
    std::mt19937 random(7);
    Bitmap24 source(37, 23, QImage::Format_RGB888);
    for (int y = 0; y < source.height(); ++y) {
        // Filled row by row, because QImage pads a row to a multiple of four bytes: 37 x 3 is 111,
        // stored in 112.
        uchar *row = source.scanLine(y);
        for (int i = 0; i < source.width() * 3; ++i)
            row[i] = uchar(random() % 256);
    }
    const Bitmap24 scaled = ScaleBitmap(source, 0.3);
    ASSERT_EQ(scaled.size(), QSize(11, 6));
    for (int y = 0; y < scaled.height(); ++y) {
        for (int x = 0; x < scaled.width(); ++x) {
            const QColor expected = ReferenceMean(source, 11, 6, x, y);
            const QColor actual = scaled.pixelColor(x, y);
            // Rounding of the two ways may part by one step.
            EXPECT_LE(std::abs(actual.red() - expected.red()), 1) << x << "," << y;
            EXPECT_LE(std::abs(actual.green() - expected.green()), 1) << x << "," << y;
            EXPECT_LE(std::abs(actual.blue() - expected.blue()), 1) << x << "," << y;
        }
    }
}

TEST(ScaleBitmap, EnlargingKeepsTheColoursOfLargeAreas)
{
    Bitmap24 source = Filled(4, 2, Qt::red);
    source.setPixelColor(2, 0, Qt::blue);
    source.setPixelColor(3, 0, Qt::blue);
    source.setPixelColor(2, 1, Qt::blue);
    source.setPixelColor(3, 1, Qt::blue);
    const Bitmap24 scaled = ScaleBitmap(source, 4.0);
    ASSERT_EQ(scaled.size(), QSize(16, 8));
    // The colours meet at column 8. Columns 1 and 14 lie well away from it, so the test holds
    // whether the border is sharp or blended.
    EXPECT_EQ(scaled.pixelColor(1, 4), QColor(Qt::red));
    EXPECT_EQ(scaled.pixelColor(14, 4), QColor(Qt::blue));
}

TEST(ScaleBitmap, OtherFormatsGiveA24BitResult)
{
    const Bitmap24 source = Filled(8, 8, Qt::green).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(ScaleBitmap(source, 0.5).format(), QImage::Format_RGB888);
    EXPECT_EQ(ScaleBitmap(source, 2.0).format(), QImage::Format_RGB888);
}

TEST(ScaleBitmap, ResultTooLargeFails)
{
    // Each side would be 100,000,000, which an int still holds, but the picture would have 10^16
    // pixels.
    EXPECT_THROW(ScaleBitmap(Filled(100, 100, Qt::red), 1e6), GlmError);
}
} // namespace
