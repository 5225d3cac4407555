#pragma once

#include "convert/ChunkedOutput.h"
#include "convert/RtfDocument.h"

// The body of an RTF document row by row, for documents whose runs cover the
// text one after another from its first position to its last, none empty
// (as BuildRtfOutput makes them): any band of rows can then be written on
// its own, and the bands together are the body written whole.
class RtfBodyRows {
public:
    explicit RtfBodyRows(const RtfDocument &doc);

    // Whether the runs cover the text so.
    static bool Fits(const RtfDocument &doc);

    // Rows firstRow to endRow - 1: each run's colour where its first piece
    // is, the characters escaped, a paragraph mark a row.
    void Write(ChunkedOutput &out, int firstRow, int endRow) const;
    // About how many bytes a row takes.
    qsizetype AverageRowBytes() const;

private:
    std::size_t runAt(int position) const;

    const RtfDocument &mDoc;
    const int mRowLength;
};
