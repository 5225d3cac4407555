#pragma once

#include "convert/RtfDocument.h"

#include <vector>

// The run rule of the RTF output, fed pixel by pixel in text order: a run
// ends where a pixel's colour differs from the one before it, "before" the
// first pixel being white. A pixel and a line break each take two positions.
class RtfRunCollector {
public:
    // The runs' colours are numbered afterwards (NumberRtfColors).
    explicit RtfRunCollector(std::vector<RtfRun> &runs) : mRuns(runs) {}

    void pixel(TColor color);
    void lineBreak() { mPos += 2; }
    // Closes the last run, up to the end of the text.
    void close();

private:
    std::vector<RtfRun> &mRuns;
    TColor mPrev = 0x00FFFFFF;
    int mStart = 0;
    int mPos = 0;
};
