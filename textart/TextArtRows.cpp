#include "textart/TextArtRows.h"

#include "platform/TrimLow.h"
#include "platform/TextChars.h"

#include <algorithm>

namespace TextArtRows {
namespace {
// An empty pattern would insert the replacement between all characters.
QString ReplaceAll(QString text, const QString &from, const QString &to)
{
    if (!from.isEmpty())
        text.replace(from, to);
    return text;
}

// The characters left once every blank unit reads as a space and the
// trailing low characters are dropped.
qsizetype ContentLength(const QString &row, const QString &blankUnit)
{
    if (blankUnit.size() == 1 && !blankUnit[0].isSurrogate()) {
        // A one-unit blank cannot overlap itself, so skipping it from the end
        // is the same as replacing it first.
        const QChar unit = blankUnit[0];
        qsizetype end = row.size();
        while (end > 0 && (row[end - 1] == unit || IsLowChar(row[end - 1])))
            --end;
        return CharCount(QStringView(row).left(end));
    }
    const QString spaced = ReplaceAll(row, blankUnit, " ");
    return CharCount(TrimLowRight(spaced));
}
} // namespace

QString BlankRow(const QString &firstRow, const QString &blankUnit)
{
    const qsizetype length = CharCount(firstRow);
    return length < 2 ? blankUnit : blankUnit.repeated(length);
}

void TrimLines(QStringList &rows, const QString &blankUnit, bool constrain)
{
    if (rows.isEmpty())
        return;
    const QString blank = BlankRow(rows.first(), blankUnit);
    qsizetype first = 0;
    qsizetype last = rows.size() - 1;
    while (first <= last && rows[first] == blank)
        ++first;
    while (last >= first && rows[last] == blank)
        --last;
    rows = rows.mid(first, last - first + 1);

    const int width = GetContentWidth(rows, blankUnit);
    for (QString &row : rows) {
        row = LeftChars(row, width);
        if (constrain)
            row = DoubleChars(row);
    }
}

int GetContentWidth(const QStringList &rows, const QString &blankUnit)
{
    qsizetype width = 0;
    for (const QString &row : rows)
        width = std::max(width, ContentLength(row, blankUnit));
    return static_cast<int>(width);
}

void ApplyUpDown(QStringList &rows, const QString &fore, const QString &back)
{
    for (qsizetype i = rows.size() / 2; i < rows.size(); ++i)
        rows[i] = ReplaceAll(rows[i], fore, back);
}

void ApplyLeftRight(QStringList &rows, const QString &fore, const QString &back)
{
    if (rows.isEmpty())
        return;
    const qsizetype half = CharCount(rows.first()) / 2;
    for (QString &row : rows) {
        const qsizetype split = CharEnd(row, half);
        row = row.left(split) + ReplaceAll(row.mid(split), fore, back);
    }
}

} // namespace TextArtRows
