#include "convert/DrawingSlabs.h"

#include <algorithm>

namespace {
// The first row whose top is at or below `line`; negative lines round up,
// never towards zero.
int firstRowFrom(long long line, int pitch)
{
    const long long row = line >= 0 ? (line + pitch - 1) / pitch : -(-line / pitch);
    return int(std::max(0LL, row));
}

DrawingSlab slabOf(int top, int bottom, int rows, int pitch, RowReach reach)
{
    const auto clamp = [rows](int row) { return std::min(row, rows); };
    // A row touches [top, bottom) when its top lies in (top - below, bottom + above).
    return DrawingSlab {top,
                        bottom,
                        clamp(firstRowFrom(1LL + top - reach.below, pitch)),
                        clamp(firstRowFrom(1LL * bottom + reach.above, pitch)),
                        clamp(firstRowFrom(top, pitch)),
                        clamp(firstRowFrom(bottom, pitch))};
}
} // namespace

std::vector<DrawingSlab> CutIntoSlabs(int lines, int slabLines, int rows, int pitch, RowReach reach)
{
    std::vector<DrawingSlab> slabs;
    const long long height = std::max(1, slabLines);
    for (long long top = 0; top < lines; top += height)
        slabs.push_back(slabOf(int(top), int(std::min(top + height, 1LL * lines)), rows, pitch, reach));
    return slabs;
}

int SlabLinesFor(int lines, int slabs)
{
    const int count = std::max(1, slabs);
    return std::max(1, lines / count + (lines % count != 0));
}
