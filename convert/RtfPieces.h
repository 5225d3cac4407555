#pragma once

#include "convert/RtfDocument.h"

#include <algorithm>

namespace rtf_detail {
// Walks the rows in text order, turning positions (a character or half a
// line break each) into UTF-16 offsets; a row without surrogates maps one to
// one.
class RowCursor {
public:
    RowCursor(const RtfDocument &doc, int rowLength) : mDoc(doc), mRowLength(rowLength) {}

    // The row's text from character column to column + count.
    QStringView slice(int row, int column, int count)
    {
        const QString &text = mDoc.Rows[row];
        if (text.size() == mRowLength)
            return QStringView(text).mid(column, count);
        if (row != mRow || column < mColumn) {
            mRow = row;
            mColumn = 0;
            mUnit = 0;
        }
        advance(text, column);
        const qsizetype begin = mUnit;
        advance(text, column + count);
        return QStringView(text).sliced(begin, mUnit - begin);
    }

private:
    void advance(const QString &text, int column)
    {
        for (; mColumn < column && mUnit < text.size(); ++mColumn) {
            const bool pair =
                text[mUnit].isHighSurrogate() && mUnit + 1 < text.size() && text[mUnit + 1].isLowSurrogate();
            mUnit += pair ? 2 : 1;
        }
    }

    const RtfDocument &mDoc;
    const int mRowLength;
    int mRow = -1;
    int mColumn = 0;
    qsizetype mUnit = 0;
};

// The pieces of one run: the parts of the rows it covers and their breaks.
template <typename Visit>
void visitRun(const RtfDocument &doc, std::size_t run, int rowLength, RowCursor &rows, Visit &visit)
{
    const int stride = rowLength + 2;
    const int end = doc.Runs[run].Start + doc.Runs[run].Length;
    for (int pos = doc.Runs[run].Start; pos < end;) {
        const int row = pos / stride;
        const int column = pos % stride;
        if (row >= doc.Rows.size())
            return;
        if (column < rowLength) {
            const int count = std::min(end - pos, rowLength - column);
            visit({run, rows.slice(row, column, count), false});
            pos += count;
        } else {
            if (column == rowLength)
                visit({run, {}, true});
            pos = std::min(end, (row + 1) * stride);
        }
    }
}
} // namespace rtf_detail

// ForEachRtfPiece without a call through std::function per piece.
template <typename Visit> void VisitRtfPieces(const RtfDocument &doc, Visit &&visit)
{
    const int rowLength = doc.RowLength();
    rtf_detail::RowCursor rows(doc, rowLength);
    for (std::size_t run = 0; run < doc.Runs.size(); ++run)
        rtf_detail::visitRun(doc, run, rowLength, rows, visit);
}
