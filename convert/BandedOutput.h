#pragma once

#include "convert/ChunkedOutput.h"
#include "convert/Progress.h"

#include <functional>

// Writes rows firstRow to endRow - 1 of an output, whole, into band; the
// same rows must always give the same bytes, whichever thread writes them.
using BandWriter = std::function<void(ChunkedOutput &band, int firstRow, int endRow)>;

// An output of Rows rows cut in bands of RowsPerBand rows, each making about
// BandBytes bytes (room for that many is set aside once, before the work).
struct BandPlan {
    int Rows = 0;
    int RowsPerBand = 1;
    qsizetype BandBytes = 0;
};

// Writes the rows band by band, the bands made at the same time on several
// threads, each into a buffer of its own. They are handed to out in row
// order as they are done, and step() runs once a row, in order, on the
// calling thread. Bands in hand at once are few, so the buffers stay small
// and are used again.
void WriteBandedRows(ChunkedOutput &out, const BandPlan &plan, const BandWriter &write, const ProgressFn &step);
