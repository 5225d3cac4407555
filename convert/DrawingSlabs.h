#pragma once

#include <vector>

// How far the paint of one row can reach, in scan lines from the row's top:
// `above` lines over it and `below` lines from its top down.
struct RowReach {
    int above;
    int below;
};

// A band of the drawing's scan lines, [top, bottom), with the rows painted
// into it: every row whose reach touches the band, [firstRow, endRow), and
// among them the rows whose top lies in the band, [firstOwnRow, endOwnRow).
// Every row is its own in exactly one slab.
struct DrawingSlab {
    int top;
    int bottom;
    int firstRow;
    int endRow;
    int firstOwnRow;
    int endOwnRow;
};

// The `lines` scan lines of a drawing of `rows` rows, `pitch` lines apart
// from line 0, cut from the top into slabs of slabLines lines each (the last
// one shorter when they do not divide).
std::vector<DrawingSlab> CutIntoSlabs(int lines, int slabLines, int rows, int pitch, RowReach reach);

// The slab height that cuts `lines` into at most `slabs` slabs.
int SlabLinesFor(int lines, int slabs);
