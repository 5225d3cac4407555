/*
 * Follows one stroke point from the pointer to its two effects: the character painted in a canvas
 * cell and the same character set in the text. MakeStrokePoint keeps the pointer position, and
 * DrawCell and UpdateMemoCell each get the cell from it, so both must reach the same one. The
 * fixture compares canvas and text with their blank state. Cells beyond the size of one side leave
 * that side unchanged.
 */
#include "freedraw/FreeDrawCanvas.h"
#include "freedraw/FreeDrawLines.h"
#include "freedraw/FreeDrawText.h"
#include "freedraw/UnitFreeDraw.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The default canvas of 60 x 20 cells, grid drawn, and its blank text.
class StrokePointTest : public ::testing::Test {
protected:
    StrokePointTest() : canvas(QSize(60 * CellWidth, 20 * CellHeight))
    {
        canvas.DrawGrid();
        text.SetLines(FreeDrawBlankLines(60, 20));
        // Taken after the grid is drawn, so that grid lines do not count as changes.
        blankPicture = canvas.Picture();
    }

    void Stroke(int pointerX, int pointerY, const QString &pen)
    {
        const rFreeDrawInfo info = MakeStrokePoint(pointerX, pointerY, pen);
        DrawCell(info, canvas);
        UpdateMemoCell(info, text);
    }

    // Bounding box of the pixels that differ from the blank canvas.
    QRect ChangedPixels() const
    {
        // Starts empty, and an empty rectangle adds nothing when united with the first pixel
        // found.
        QRect changed;
        const QImage &now = canvas.Picture();
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                if (now.pixel(x, y) != blankPicture.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        return changed;
    }

    // The cells whose text is no longer blank.
    QList<QPoint> ChangedCells() const
    {
        // A space counts as blank, so a cell painted with one does not appear.
        QList<QPoint> cells;
        for (int r = 0; r < text.LineCount(); ++r)
            for (int c = 0; c < text.Line(r).size(); ++c)
                if (text.Line(r)[c] != QLatin1Char(' '))
                    cells.append(QPoint(c, r));
        return cells;
    }

    static QRect CellInterior(QPoint cell)
    {
        // The grid lines are the first column and row of a cell: cell (11, 2) spans 99 to 107
        // across and 34 to 50 down, its interior 100 to 107 and 35 to 50.
        return QRect(cell.x() * CellWidth + 1, cell.y() * CellHeight + 1, CellWidth - 1, CellHeight - 1);
    }

    FreeDrawCanvas canvas;
    FreeDrawText text;
    QImage blankPicture;
};

struct PointerCase {
    int x;
    int y;
    std::optional<QPoint> cell; // the cell painted, or none
};

// StrokePointTest is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class StrokePointCases : public StrokePointTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(StrokePointCases, PaintsTheCellUnderThePointer)
{
    const PointerCase &c = GetParam();
    Stroke(c.x, c.y, QStringLiteral("#"));
    if (!c.cell) {
        EXPECT_TRUE(ChangedPixels().isEmpty());
        EXPECT_TRUE(ChangedCells().isEmpty());
        return;
    }
    const QRect changed = ChangedPixels();
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE(CellInterior(*c.cell).contains(changed)) << "changed pixels outside the cell";
    EXPECT_EQ(ChangedCells(), QList<QPoint> {*c.cell});
}

// Division truncates toward zero: 320 / 17 is 18 and 323 / 17 is 19, while -8 / 9 is still 0.
INSTANTIATE_TEST_SUITE_P(Points, StrokePointCases,
                         ::testing::Values(PointerCase {100, 50, QPoint(11, 2)},
                                           PointerCase {0, 0, QPoint(0, 0)}, // the top row from inside the canvas
                                           PointerCase {8, 16, QPoint(0, 0)}, PointerCase {9, 17, QPoint(1, 1)},
                                           PointerCase {539, 339, QPoint(59, 19)}, // the last pixel: the last cell
                                           PointerCase {5, 320, QPoint(0, 18)}, PointerCase {5, 323, QPoint(0, 19)},
                                           PointerCase {-1, 5, QPoint(0, 0)}, // -1 / 9 is 0
                                           PointerCase {-8, 5, QPoint(0, 0)},
                                           PointerCase {-9, 5, std::nullopt},    // column -1
                                           PointerCase {540, 5, std::nullopt},   // column 60
                                           PointerCase {5, -1, QPoint(0, 0)},    // dragged above the canvas
                                           PointerCase {5, -16, QPoint(0, 0)},   // -16 / 17 is 0
                                           PointerCase {5, -17, std::nullopt},   // row -1
                                           PointerCase {5, 340, std::nullopt})); // row 20

TEST_F(StrokePointTest, PressAt100_50DrawsTheBoxAt100_35AndLine2Position11)
{
    const QRect box = DrawCell(MakeStrokePoint(100, 50, QStringLiteral("A")), canvas);
    UpdateMemoCell(MakeStrokePoint(100, 50, QStringLiteral("A")), text);
    // Cell (11, 2) begins at (99, 34), and the box one pixel further in each direction.
    EXPECT_EQ(box.topLeft(), QPoint(100, 35));
    EXPECT_EQ(text.Line(2), QString(11, ' ') + 'A' + QString(48, ' '));
}

TEST_F(StrokePointTest, EraserRestoresTheBlankCell)
{
    Stroke(100, 50, QStringLiteral("#"));
    Stroke(100, 50, QStringLiteral(" "));
    // Equality of the whole picture means the space wiped the old character and left the grid
    // lines alone.
    EXPECT_EQ(canvas.Picture(), blankPicture);
    EXPECT_TRUE(ChangedCells().isEmpty());
}

TEST_F(StrokePointTest, ACharacterReplacesWhatTheCellShowed)
{
    // The expected picture: a dot in a cell that was blank before. A trace of the W would make the
    // two differ.
    FreeDrawCanvas dotOnly = canvas;
    DrawCell(MakeStrokePoint(100, 50, QStringLiteral(".")), dotOnly);
    Stroke(100, 50, QStringLiteral("W"));
    Stroke(100, 50, QStringLiteral("."));
    EXPECT_EQ(canvas.Picture(), dotOnly.Picture());
    EXPECT_EQ(text.Line(2)[11], QLatin1Char('.'));
}

TEST_F(StrokePointTest, OnlyTheFirstCharacterReachesTheText)
{
    Stroke(100, 50, QStringLiteral("xy"));
    // Column 12 must still be blank: the y does not spill into the next cell.
    EXPECT_EQ(text.Line(2).mid(10, 3), QStringLiteral(" x "));
}

TEST_F(StrokePointTest, AnEmptyPenPlacesNothing)
{
    Stroke(100, 50, QString());
    EXPECT_TRUE(ChangedPixels().isEmpty());
    EXPECT_TRUE(ChangedCells().isEmpty());
}

TEST_F(StrokePointTest, CellsBeyondAShorterTextChangeTheCanvasOnly)
{
    // The text after "Clear" with the up-downs at 10 x 5 and the canvas still 60 x 20.
    text.SetLines(FreeDrawBlankLines(10, 5));
    // The text holds columns 0 to 9 and rows 0 to 4, so each stroke lies one past it but well
    // within the canvas.
    Stroke(10 * CellWidth, 0, QStringLiteral("#")); // column 10, row 0
    Stroke(0, 5 * CellHeight, QStringLiteral("#")); // column 0, row 5
    // The changed area is one rectangle around both strokes, hence intersects and not contains;
    // either stroke alone would not reach the other cell.
    EXPECT_TRUE(CellInterior(QPoint(10, 0)).intersects(ChangedPixels()));
    EXPECT_TRUE(CellInterior(QPoint(0, 5)).intersects(ChangedPixels()));
    EXPECT_EQ(text.Lines(), FreeDrawBlankLines(10, 5));
}

TEST(StrokePoint, NothingIsPaintedOnAnEmptyCanvas)
{
    for (const QSize size : {QSize(0, 340), QSize(540, 0)}) {
        FreeDrawCanvas canvas(size);
        canvas.DrawGrid();
        // Point (0, 0) gives cell (0, 0), which an empty canvas does not have.
        EXPECT_TRUE(DrawCell(MakeStrokePoint(0, 0, QStringLiteral("#")), canvas).isEmpty());
    }
}

struct ReplaceCase {
    const char *line;
    const char *ch;
    int index;
    const char *expected;
};

class ReplaceCharAtCases : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceCharAtCases, ReplacesOneCharacterWithTheFirstOfCh)
{
    const ReplaceCase &c = GetParam();
    const QString line = QString::fromLatin1(c.line);
    EXPECT_EQ(ReplaceCharAt(line, QString::fromLatin1(c.ch), c.index), QString::fromLatin1(c.expected));
    // The replacement is a new string; the one passed in must stay as it was.
    EXPECT_EQ(line, QString::fromLatin1(c.line));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceCharAtCases,
                         ::testing::Values(ReplaceCase {"abc", "X", 0, "Xbc"}, ReplaceCase {"abc", "X", 2, "abX"},
                                           ReplaceCase {"abc", "XY", 1, "aXc"}, ReplaceCase {"a", " ", 0, " "}));

} // namespace
