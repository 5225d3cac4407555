#pragma once

#include "convert/RtfColorTable.h"
#include "convert/RtfDocument.h"

#include <vector>

// The run rule of the RTF output, fed pixel by pixel in text order: a run
// ends where a pixel's colour differs from the one before it, "before" the
// first pixel being white. A pixel and a line break each take two positions.
class RtfRunCollector {
public:
    // Each run closed takes its colour's index from colors.
    RtfRunCollector(std::vector<RtfRun> &runs, RtfColorTable &colors) : mRuns(runs), mColors(colors) {}

    void pixel(TColor color);
    void lineBreak() { mPos += 2; }
    // Closes the last run, up to the end of the text.
    void close();

private:
    std::vector<RtfRun> &mRuns;
    RtfColorTable &mColors;
    TColor mPrev = 0x00FFFFFF;
    int mStart = 0;
    int mPos = 0;
};
