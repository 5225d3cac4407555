#include "convert/RtfColorTable.h"

#include "convert/RtfColorNumbering.h"

std::vector<TColor> NumberRtfColors(std::span<RtfRun> runs)
{
    // Room for a colour every four runs before the map grows.
    RtfColorNumbering numbering(runs.size() / 4);
    numbering.Number(runs);
    return numbering.Take();
}
