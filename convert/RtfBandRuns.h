#pragma once

#include "convert/RtfDocument.h"

#include <span>
#include <vector>

// The colour runs of a picture's RTF text, made in bands of rows that can be
// worked on at the same time. A run begins at the first pixel and wherever a
// pixel's colour differs from the one before it in text order (a row's last
// pixel comes before the next row's first), so a band knows its runs from
// the picture alone; a run that crosses a band's edge is one run. Count
// every band, then Place once, then Fill every band. The runs' colours are
// numbered afterwards (NumberRtfColors).
class RtfBandRuns {
public:
    RtfBandRuns(const Bitmap24 &picture, int bandRows);

    int BandCount() const { return int(mBands.size()); }
    int FirstRow(int band) const { return band * mBandRows; }
    int EndRow(int band) const { return std::min(mHeight, (band + 1) * mBandRows); }

    // Counts the runs that begin in the band.
    void Count(int band);
    // Makes room for every run.
    void Place(RtfRuns &runs);
    // Puts the band's runs in their places.
    void Fill(int band, RtfRuns &runs) const;
    // The runs that begin in the band, once placed.
    std::span<RtfRun> RunsOf(int band, RtfRuns &runs) const
    {
        const Band &b = mBands[std::size_t(band)];
        return std::span<RtfRun>(runs.data() + b.FirstRun, b.Runs);
    }

private:
    struct Band {
        std::size_t Runs = 0; // that begin in the band
        std::size_t FirstRun = 0; // index of its first run overall
        int FirstStart = -1; // position where its first run begins
        int End = 0; // where its last run ends
    };

    template <typename Visit> void visitRunStarts(int band, Visit visit) const;

    const Bitmap24 &mPicture;
    int mWidth;
    int mHeight;
    int mBandRows;
    std::vector<Band> mBands;
};
