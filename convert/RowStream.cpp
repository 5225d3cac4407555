/*
 * Serves bands of rows from one of two sources, chosen when the object is made: views into a
 * finished stream, or a set from which each band is drawn on request. An empty mRows with a
 * positive mRowLength marks the second.
 */
#include "convert/RowStream.h"

#include "convert/CharSets.h"
#include "convert/CharStream.h"
#include "platform/TextChars.h"

#include <algorithm>

RowStream::RowStream(QStringView stream, int width, int height) : mRows(StreamRows(stream, width, height)) {}

RowStream RowStream::Of(int width, int height, TextMode mode, const QString &customChar)
{
    RowStream rows;
    const QStringView modeSet = CharSetOfMode(mode);
    const QString set = customChar.isEmpty() ? modeSet.toString() : customChar;
    if (!modeSet.isEmpty() && !HasSurrogate(set)) {
        rows.mSet = set;
        rows.mRowLength = qsizetype(2) * std::max(width, 0);
        return rows;
    }
    rows.mStream = BuildCharStream(width, height, mode, customChar);
    // The rows view mStream's own buffer, so it must be filled first and not changed afterwards.
    rows.mRows = StreamRows(rows.mStream, width, height);
    return rows;
}

QStringView RowStream::Band(int firstRow, int endRow, QString &scratch) const
{
    if (mRows.empty() && mRowLength > 0) {
        scratch.resize(mRowLength * (endRow - firstRow));
        // The first row's number selects the generator, so asking for the same band again gives
        // the same characters.
        mRandom.Draw(scratch.data(), scratch.size(), mSet, unsigned(firstRow));
        return scratch;
    }
    if (firstRow >= endRow || mRows.empty())
        return {};
    // One view spans the whole band, which relies on the rows lying one after another in the
    // stream.
    const char16_t *begin = mRows[std::size_t(firstRow)].utf16();
    const QStringView last = mRows[std::size_t(endRow) - 1];
    return QStringView(begin, last.utf16() + last.size());
}
