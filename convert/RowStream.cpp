#include "convert/RowStream.h"

#include "convert/CharStream.h"

RowStream::RowStream(QStringView stream, int width, int height) : mRows(StreamRows(stream, width, height)) {}

RowStream::RowStream(QStringView set, int width, bool) : mSet(set), mRowLength(qsizetype(2) * std::max(width, 0)) {}

RowStream RowStream::Random(QStringView set, int width)
{
    return RowStream(set, width, true);
}

QStringView RowStream::Band(int firstRow, int endRow, QString &scratch) const
{
    if (mRows.empty() && mRowLength > 0) {
        scratch.resize(mRowLength * (endRow - firstRow));
        mRandom.Draw(scratch.data(), scratch.size(), mSet, unsigned(firstRow));
        return scratch;
    }
    if (firstRow >= endRow || mRows.empty())
        return {};
    const char16_t *begin = mRows[std::size_t(firstRow)].utf16();
    const QStringView last = mRows[std::size_t(endRow) - 1];
    return QStringView(begin, last.utf16() + last.size());
}
