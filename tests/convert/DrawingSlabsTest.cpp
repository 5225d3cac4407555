/*
 * Checks how a drawing of a given number of scan lines is cut into horizontal slabs, and which
 * rows each slab has to paint. Each layout in the table goes through CutIntoSlabs, and the row
 * ranges that come back are compared with touches and owns, which find the same answer one row at
 * a time by plain arithmetic. A separate table holds SlabLinesFor to the slab heights expected for
 * a wanted number of slabs.
 */
#include "convert/DrawingSlabs.h"

#include <gtest/gtest.h>
#include <string>

namespace {
struct Layout {
    int lines;
    int slabLines;
    int rows;
    int pitch;
    RowReach reach;
};

std::string named(const Layout &c)
{
    return std::to_string(c.lines) + " lines in slabs of " + std::to_string(c.slabLines) + ", " +
           std::to_string(c.rows) + " rows " + std::to_string(c.pitch) + " apart, reach " +
           std::to_string(c.reach.above) + " up " + std::to_string(c.reach.below) + " down";
}

// Row by row: does the row's paint, [top - above, top + below), meet the
// slab's lines?
bool touches(const Layout &c, const DrawingSlab &slab, int row)
{
    const int top = row * c.pitch;
    return top - c.reach.above < slab.bottom && top + c.reach.below > slab.top;
}

bool owns(const Layout &c, const DrawingSlab &slab, int row)
{
    return row * c.pitch >= slab.top && row * c.pitch < slab.bottom;
}

// The line count exceeds rows times pitch in each layout, as in 3 * 16 + 4 = 52, so some lines lie
// below the last pitch.
constexpr Layout kLayouts[] = {
    {52, 7, 3, 16, {32, 48}},  // rows taller than slabs
    {52, 1, 3, 16, {32, 48}},  // a slab a line: more slabs than rows
    {25, 4, 7, 3, {10, 15}},   // rows overlapping, as with a negative line height
    {11, 5, 7, 1, {2, 3}},     // rows one line apart
    {20, 100, 4, 4, {1, 4}},   // one slab for everything
    {20, 6, 1, 16, {0, 16}},   // one row, reaching nothing beyond its cells
    {4, 2, 0, 9, {18, 27}},    // no rows: the margins only
    {104, 13, 25, 4, {0, 1}},  // rows shorter than their pitch
    {1000, 333, 99, 10, {20, 30}},
};

TEST(CutIntoSlabs, SlabsCoverEveryLineOnceFromTheTop)
{
    for (const Layout &c : kLayouts) {
        const std::vector<DrawingSlab> slabs = CutIntoSlabs(c.lines, c.slabLines, c.rows, c.pitch, c.reach);
        int next = 0;
        for (const DrawingSlab &slab : slabs) {
            EXPECT_EQ(slab.top, next) << named(c);
            // The last slab takes what is left: 52 lines in slabs of 7 end with one of 3.
            EXPECT_EQ(slab.bottom - slab.top, std::min(c.slabLines, c.lines - slab.top)) << named(c);
            next = slab.bottom;
        }
        EXPECT_EQ(next, c.lines) << named(c);
    }
}

TEST(CutIntoSlabs, EachSlabPaintsEveryRowReachingIntoItAndOwnsTheRowsStartingInIt)
{
    for (const Layout &c : kLayouts) {
        std::vector<int> owners(std::size_t(c.rows), 0);
        for (const DrawingSlab &slab : CutIntoSlabs(c.lines, c.slabLines, c.rows, c.pitch, c.reach)) {
            const std::string where = named(c) + ", slab from line " + std::to_string(slab.top);
            EXPECT_LE(slab.firstRow, slab.firstOwnRow) << where;
            EXPECT_LE(slab.firstOwnRow, slab.endOwnRow) << where;
            EXPECT_LE(slab.endOwnRow, slab.endRow) << where;
            for (int row = 0; row < c.rows; ++row) {
                EXPECT_EQ(row >= slab.firstRow && row < slab.endRow, touches(c, slab, row)) << where << " row " << row;
                EXPECT_EQ(row >= slab.firstOwnRow && row < slab.endOwnRow, owns(c, slab, row))
                    << where << " row " << row;
                // Adds 0 or 1. A row whose top line fell in two slabs, or in none, would not end
                // at 1.
                owners[std::size_t(row)] += owns(c, slab, row);
            }
        }
        for (int row = 0; row < c.rows; ++row)
            EXPECT_EQ(owners[std::size_t(row)], 1) << named(c) << " row " << row;
    }
}

TEST(SlabLinesFor, CutsIntoAtMostTheSlabsAsked)
{
    // The quotient is rounded up: 10504 / 15 gives 701, since 700 would need a sixteenth slab. No
    // lines still give a height of 1, and 0 slabs count as one.
    const struct {
        int lines;
        int slabs;
        int slabLines;
    } cases[] = {
        {10504, 15, 701}, {100, 10, 10}, {101, 10, 11}, {3, 15, 1}, {0, 4, 1}, {7, 0, 7}, {7, 1, 7},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SlabLinesFor(c.lines, c.slabs), c.slabLines) << c.lines << " lines, " << c.slabs << " slabs";
}
} // namespace
