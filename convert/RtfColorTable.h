#pragma once

#include "convert/RtfDocument.h"

#include <span>
#include <vector>

// Gives each run the number of its colour, the colours numbered by first use
// from 1 (0 stays the reader's default), and returns them in that order.
std::vector<TColor> NumberRtfColors(std::span<RtfRun> runs);
