/*
 * Maps a pointer position to a cell and puts the stroke's character there, in the picture through
 * DrawCell and in the text through UpdateMemoCell. Both use CellOfPoint, so they agree on the
 * cell.
 */
#include "freedraw/UnitFreeDraw.h"

#include "freedraw/FreeDrawCanvas.h"
#include "freedraw/FreeDrawText.h"

rFreeDrawInfo MakeStrokePoint(int32_t pointerX, int32_t pointerY, const QString &text)
{
    return rFreeDrawInfo {pointerX, pointerY, text};
}

QPoint CellOfPoint(int32_t x, int32_t y)
{
    // x = 26 gives column 2, -8 gives 0 and -9 gives -1.
    return QPoint(x / CellWidth, y / CellHeight);
}

QPoint CharBoxOrigin(QPoint cell)
{
    // Cell (2, 1) starts at pixel (19, 18).
    return QPoint(cell.x() * CellWidth + 1, cell.y() * CellHeight + 1);
}

QRect DrawCell(const rFreeDrawInfo &Info, FreeDrawCanvas &Image)
{
    return Image.DrawText(CharBoxOrigin(CellOfPoint(Info.X, Info.Y)), Info.Text);
}

void UpdateMemoCell(const rFreeDrawInfo &Info, FreeDrawText &Memo)
{
    // An empty pen (no pen chosen yet) places nothing.
    if (Info.Text.isEmpty())
        return;
    const QPoint cell = CellOfPoint(Info.X, Info.Y);
    const int row = cell.y();
    if (row < 0 || row >= Memo.LineCount())
        return;
    const QString &line = Memo.Line(row);
    if (cell.x() < 0 || cell.x() >= line.size())
        return;
    Memo.ReplaceLine(row, ReplaceCharAt(line, Info.Text, cell.x()));
}

QString ReplaceCharAt(const QString &Line, const QString &Ch, int32_t Index)
{
    QString result = Line;
    // One character replaces one, so the line keeps its length.
    if (!Ch.isEmpty() && Index >= 0 && Index < result.size())
        result[Index] = Ch.front();
    return result;
}
