/*
 * Writes any band of a document's rows as RTF by walking its text and its colour runs together.
 * Write finds the run at the band's first position, then moves the run index forward as rows and
 * breaks use runs up. Its bounds and indexing rely on the run layout that Fits checks.
 */
#include "convert/RtfBodyRows.h"

#include "convert/RtfBytes.h"
#include "convert/RtfPieces.h"

#include <algorithm>

using namespace rtf_bytes;

RtfBodyRows::RtfBodyRows(const RtfDocument &doc) : mDoc(doc), mRowLength(doc.RowLength()) {}

bool RtfBodyRows::Fits(const RtfDocument &doc)
{
    int end = 0;
    for (const RtfRun &run : doc.Runs) {
        if (run.Start != end || run.Length <= 0)
            return false;
        end += run.Length;
    }
    return end == doc.TextLength();
}

qsizetype RtfBodyRows::AverageRowBytes() const
{
    qsizetype units = 0;
    for (const QString &row : mDoc.Rows)
        units += row.size();
    const qsizetype rows = std::max<qsizetype>(1, mDoc.Rows.size());
    // An estimate, not a bound: one byte a unit, the full colour size a run, and 8 for the
    // paragraph mark.
    return (units + qsizetype(mDoc.Runs.size()) * kColorBytes) / rows + 8;
}

// The run that covers the position.
std::size_t RtfBodyRows::runAt(int position) const
{
    const auto after = std::upper_bound(mDoc.Runs.begin(), mDoc.Runs.end(), position,
                                        [](int p, const RtfRun &run) { return p < run.Start; });
    // With runs starting at 0, 6 and 10, position 7 finds the third and steps back to the second.
    // Needs a first run starting at 0.
    return std::size_t(after - mDoc.Runs.begin()) - 1;
}

void RtfBodyRows::Write(ChunkedOutput &out, int firstRow, int endRow) const
{
    if (firstRow >= endRow)
        return;
    const RtfRuns &runs = mDoc.Runs;
    const int stride = mRowLength + 2;
    std::size_t run = runAt(firstRow * stride);
    // A run that began two positions or more before the band had a piece
    // there (the last one a line break), and its colour with it.
    bool colored = runs[run].Start <= firstRow * stride - 2;
    rtf_detail::RowCursor cursor(mDoc, mRowLength);
    for (int y = firstRow; y < endRow; ++y) {
        const QString &text = mDoc.Rows[y];
        const int rowStart = y * stride;
        const int breakAt = rowStart + mRowLength;
        // As no run is empty, a row starts at most one colour per position, so this room is
        // enough.
        char *end = out.Room(qsizetype(stride) * kColorBytes + kBytesPerUnit * text.size() + 8);
        for (int pos = rowStart; pos < breakAt;) {
            const int runEnd = runs[run].Start + runs[run].Length;
            if (!colored) {
                end = PutColor(end, runs[run].ColorIndex);
                colored = true;
            }
            const int to = std::min(runEnd, breakAt);
            const QStringView piece = cursor.slice(y, pos - rowStart, to - pos);
            end = PutEscaped(end, piece);
            pos = to;
            if (pos == runEnd) {
                ++run;
                colored = false;
            }
        }
        // True here when a run starts exactly at the break; its colour goes before the paragraph
        // mark.
        if (!colored) {
            end = PutColor(end, runs[run].ColorIndex);
            colored = true;
        }
        end = PutText(end, "\\par\n");
        out.Advance(end);
        // Past the break's two positions, into the next row.
        while (run + 1 < runs.size() && runs[run].Start + runs[run].Length <= breakAt + 2) {
            // A run lying wholly in the break's second position is passed without its colour being
            // written.
            ++run;
            colored = false;
        }
    }
}
