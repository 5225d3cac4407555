#pragma once

#include "convert/RtfDocument.h"

#include <QFont>
#include <QHash>
#include <QTextCharFormat>
#include <QTextCursor>

class QTextDocument;

// Fills a rich-text document with the rows of an RTF model, each run in its
// colour and all in one font, a few rows at a time, so that a caller can let
// the event loop run between slices. Every row, the last one too, ends with a
// paragraph break. Each colour's format is made once and shared by its runs,
// and each run goes in whole, so a row costs one insertion per run.
class RtfTextFiller {
public:
    // Empties the document and gives it the font; the model must outlive the
    // filler.
    RtfTextFiller(QTextDocument &doc, const RtfDocument &rtf, const QFont &font);

    // Adds up to `rows` more rows as one change of the document; false once
    // every row is in.
    bool FillRows(int rows);
    bool Done() const { return mRow >= mRtf.Rows.size(); }

private:
    void fillRow();
    const QTextCharFormat &formatOf(std::size_t run);

    const RtfDocument &mRtf;
    const int mRowLength; // counted once: each row has it
    QFont mFont;
    QTextCursor mCursor;
    QHash<TColor, QTextCharFormat> mFormats;
    qsizetype mRow = 0;
    std::size_t mRun = 0;
};
