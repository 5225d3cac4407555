#pragma once

#include "convert/ByteBuffer.h"
#include "convert/Progress.h"
#include "convert/rImgInfo.h"
#include "platform/TextChars.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <vector>

// A colour run over the document's text, where a row of 2*W characters is
// followed by a line break of two positions, so row y starts at y*(2*W+2).
// ColorIndex is the colour's place in the document's ColorTable (from 1),
// or 0 when the document has no table yet.
// Without default values, so that room for many runs is made without
// writing it twice (RtfRun{} is all 0).
struct RtfRun {
    int Start;
    int Length;
    TColor Color;
    int ColorIndex;
};
using RtfRuns = std::vector<RtfRun, UninitializedAllocator<RtfRun>>;

// The RTF output as a model: the rows of characters, the colour runs that
// cover them from the first position to the last, and the one font. A row
// holds 2*W characters (code points: one beyond U+FFFF is two UTF-16 units
// of the row's text and one position).
struct RtfDocument {
    QStringList Rows;
    QString RowStore; // the text the rows are views of, where they are (else empty)
    RtfRuns Runs;
    std::vector<TColor> ColorTable; // the runs' colours by first use
    QString FontName;
    int FontSize = 0; // points
    bool Bold = false;
    bool Italic = false;

    int RowLength() const { return Rows.isEmpty() ? 0 : int(CharCount(Rows.first())); }
    int TextLength() const { return static_cast<int>(Rows.size()) * (RowLength() + 2); }
};

// One piece of the text in order: part of a row, or a row's line break, with
// the index of the run that colours it.
struct RtfPiece {
    std::size_t Run = 0;
    QStringView Text; // empty for a line break
    bool LineBreak = false;
};

void ForEachRtfPiece(const RtfDocument &doc, const std::function<void(const RtfPiece &)> &visit);

// Gives the whole document the chosen font name, size, bold and italic.
void ApplyRtfFont(RtfDocument &doc, const rImgInfo &info);

// The RTF output of a picture: its character stream as rows, each pixel's two
// characters in the pixel's colour, equal neighbours (across row ends too)
// sharing one run; stepping once a row. The rows are worked on in bands of
// bandRows at the same time (0: a size that suits the machine).
RtfDocument BuildRtfOutput(const Bitmap24 &picture, const rImgInfo &info, const ProgressFn &step, int bandRows = 0);
