/*
 * Rebuilds the model's text in a QTextDocument through one cursor that stays at the end. The row
 * and run positions carry over from call to call, so filling can stop after a row and go on later,
 * and a run may span several rows.
 */
#include "convert/RtfTextFiller.h"

#include "convert/RtfPieces.h"

#include <QColor>
#include <QTextDocument>
#include <algorithm>

RtfTextFiller::RtfTextFiller(QTextDocument &doc, const RtfDocument &rtf, const QFont &font)
    : mRtf(rtf), mRowLength(rtf.RowLength()), mFont(font)
{
    doc.clear();
    doc.setDefaultFont(font);
    mCursor = QTextCursor(&doc);
}

bool RtfTextFiller::FillRows(int rows)
{
    mCursor.beginEditBlock();
    for (int i = 0; i < rows && !Done(); ++i)
        fillRow();
    mCursor.endEditBlock();
    return !Done();
}

// The reference points into the hash, so use it before the next call, which may insert and move
// entries.
const QTextCharFormat &RtfTextFiller::formatOf(std::size_t run)
{
    const TColor color = run < mRtf.Runs.size() ? mRtf.Runs[run].Color : 0;
    auto found = mFormats.find(color);
    if (found == mFormats.end()) {
        QTextCharFormat format;
        format.setFont(mFont);
        // The low byte is red: 0x000000FF gives pure red.
        format.setForeground(QColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF));
        found = mFormats.insert(color, format);
    }
    return *found;
}

// The runs are in text order and cover it whole: the row's text goes in run
// by run, its break in the run that covers the break's first position.
void RtfTextFiller::fillRow()
{
    // Each break takes two positions: with rows of 4, row 1 starts at 6 and breaks at 10.
    const int start = static_cast<int>(mRow) * (mRowLength + 2);
    const int breakAt = start + mRowLength;
    rtf_detail::RowCursor characters(mRtf, mRowLength);
    const auto endOf = [this](std::size_t run) { return mRtf.Runs[run].Start + mRtf.Runs[run].Length; };
    int pos = start;
    while (pos < breakAt && mRun < mRtf.Runs.size()) {
        const int to = std::min(endOf(mRun), breakAt);
        // A run that ended with the previous break has nothing here and is just stepped over.
        if (to > pos)
            mCursor.insertText(characters.slice(int(mRow), pos - start, to - pos).toString(), formatOf(mRun));
        pos = std::max(pos, to);
        if (endOf(mRun) <= breakAt)
            ++mRun;
    }
    // Runs ending at or before the break are passed, so mRun is the one covering it.
    while (mRun < mRtf.Runs.size() && endOf(mRun) <= breakAt)
        ++mRun;
    mCursor.insertBlock(QTextBlockFormat(), formatOf(mRun));
    ++mRow;
}
