/*
 * Checks the canvas pixel by pixel: where the grid lies, where a character may paint and what
 * survives a change of size. A canvas gets its pixel size at construction, and DrawGrid then draws
 * the lines and sets the canvas font. A picture copied before a resize keeps its old pixels and
 * serves as the reference afterwards.
 */
#include "freedraw/FreeDrawCanvas.h"
#include "freedraw/UnitFreeDraw.h"

#include <gtest/gtest.h>

namespace {

const QRgb kGrid = qRgb(225, 225, 225);
const QRgb kWhite = qRgb(255, 255, 255);

FreeDrawCanvas GridCanvas(int w, int h)
{
    FreeDrawCanvas canvas(QSize(w * CellWidth, h * CellHeight));
    canvas.DrawGrid();
    return canvas;
}

TEST(FreeDrawCanvas, VerticalGridLinesOnEveryNinthColumnOnly)
{
    const QImage picture = GridCanvas(60, 20).Picture();
    int lines = 0;
    for (int x = 0; x < picture.width(); ++x) {
        const bool onLine = x % CellWidth == 0;
        lines += onLine;
        // Row 5 lies between two horizontal lines, so only vertical ones can colour it.
        EXPECT_EQ(picture.pixel(x, 5), onLine ? kGrid : kWhite) << "x " << x;
    }
    EXPECT_EQ(lines, 60);
}

TEST(FreeDrawCanvas, HorizontalGridLinesOnEverySeventeenthRowOnly)
{
    const QImage picture = GridCanvas(60, 20).Picture();
    for (int y = 0; y < picture.height(); ++y)
        EXPECT_EQ(picture.pixel(4, y), y % CellHeight == 0 ? kGrid : kWhite) << "y " << y;
}

TEST(FreeDrawCanvas, NoClosingLineAtTheRightAndBottomEdges)
{
    const QImage picture = GridCanvas(60, 20).Picture();
    // The next lines would be at 540 and 340, one past the last column and row.
    EXPECT_EQ(picture.pixel(539, 5), kWhite);
    EXPECT_EQ(picture.pixel(4, 339), kWhite);
    EXPECT_EQ(picture.pixel(539, 339), kWhite);
}

TEST(FreeDrawCanvas, DrawGridSwitchesToTheCanvasFont)
{
    FreeDrawCanvas canvas(QSize(377, 249));
    EXPECT_NE(canvas.Font().family(), QStringLiteral("Courier New"));
    canvas.DrawGrid();
    EXPECT_EQ(canvas.Font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(canvas.Font().pointSize(), 10);
}

TEST(FreeDrawCanvas, CharacterBoxFitsInsideTheCell)
{
    FreeDrawCanvas canvas = GridCanvas(3, 3);
    const QRect box = canvas.DrawText(CharBoxOrigin(QPoint(1, 1)), QStringLiteral("W"));
    EXPECT_TRUE(QRect(10, 18, 8, 16).contains(box))
        << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
}

TEST(FreeDrawCanvas, ResizeKeepsTheTopLeftAndWhitensNewArea)
{
    FreeDrawCanvas canvas = GridCanvas(60, 20);
    canvas.DrawText(CharBoxOrigin(QPoint(0, 0)), QStringLiteral("#"));
    // This mark lies outside the 30 x 10 cells kept below, so growing again must not bring it
    // back.
    canvas.DrawText(CharBoxOrigin(QPoint(59, 19)), QStringLiteral("#"));
    const QImage before = canvas.Picture();

    canvas.SetSize(QSize(30 * CellWidth, 10 * CellHeight));
    EXPECT_EQ(canvas.Picture().size(), QSize(270, 170));
    canvas.SetSize(QSize(60 * CellWidth, 20 * CellHeight));

    const QImage after = canvas.Picture();
    EXPECT_EQ(after.copy(0, 0, 270, 170), before.copy(0, 0, 270, 170));
    // The regained area is plain white, since resizing draws no grid.
    QImage white(540 - 270, 340, after.format());
    white.fill(Qt::white);
    EXPECT_EQ(after.copy(270, 0, 270, 340), white);
}

TEST(FreeDrawCanvas, ZeroWidthOrHeightGivesAnEmptyRaster)
{
    FreeDrawCanvas canvas = GridCanvas(60, 20);
    canvas.SetSize(QSize(0, 340));
    EXPECT_TRUE(canvas.Picture().isNull());
    EXPECT_EQ(canvas.Size(), QSize(0, 340));
    // With no raster behind them both calls must do nothing, and a later size must start white.
    canvas.DrawGrid();
    canvas.FillWhite();
    canvas.SetSize(QSize(18, 17));
    EXPECT_EQ(canvas.Picture().pixel(17, 16), kWhite);
}

} // namespace
