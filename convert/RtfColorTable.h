#pragma once

#include "convert/RtfDocument.h"

#include <vector>

// Gives each run the number of its colour, the colours numbered by first use
// from 1 (0 stays the reader's default), and returns them in that order.
// Sorted rather than looked up run by run, so a picture with hundreds of
// thousands of colours costs a few passes over the runs.
std::vector<TColor> NumberRtfColors(std::vector<RtfRun> &runs);
