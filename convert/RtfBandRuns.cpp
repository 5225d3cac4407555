#include "convert/RtfBandRuns.h"

#include "convert/PixelColor.h"

#include <algorithm>

namespace {
constexpr TColor kWhite = 0x00FFFFFF;
} // namespace

RtfBandRuns::RtfBandRuns(const Bitmap24 &picture, int bandRows)
    : mPicture(picture), mWidth(picture.width()), mHeight(picture.height()), mBandRows(std::max(1, bandRows))
{
    mBands.resize(std::size_t((mHeight + mBandRows - 1) / mBandRows));
}

// Calls visit(position, colour) for each pixel of the band that begins a run.
template <typename Visit> void RtfBandRuns::visitRunStarts(int band, Visit visit) const
{
    if (mWidth <= 0)
        return;
    const int stride = 2 * mWidth + 2;
    const int first = FirstRow(band);
    // The pixel before the band; before the text's first pixel, a colour
    // that differs from it, as that pixel always begins a run.
    TColor previous = first == 0 ? ~PixelColor(mPicture.constScanLine(0))
                                 : PixelColor(mPicture.constScanLine(first - 1) + 3 * (mWidth - 1));
    for (int y = first; y < EndRow(band); ++y) {
        const uchar *pixel = mPicture.constScanLine(y);
        const int rowStart = y * stride;
        for (int x = 0; x < mWidth; ++x, pixel += 3) {
            const TColor color = PixelColor(pixel);
            if (color != previous) {
                visit(rowStart + 2 * x, color);
                previous = color;
            }
        }
    }
}

void RtfBandRuns::Count(int band)
{
    Band &b = mBands[std::size_t(band)];
    visitRunStarts(band, [&b](int position, TColor) {
        if (b.Runs++ == 0)
            b.FirstStart = position;
    });
}

void RtfBandRuns::Place(RtfRuns &runs)
{
    runs.clear();
    const int textLength = mHeight * (2 * mWidth + 2);
    if (mWidth <= 0) {
        // Only line breaks: one run of the colour before the first pixel.
        if (textLength > 0)
            runs.push_back({0, textLength, kWhite, 0});
        return;
    }
    std::size_t total = 0;
    for (Band &b : mBands) {
        b.FirstRun = total;
        total += b.Runs;
    }
    // A band's last run ends where a later band's first run begins.
    int end = textLength;
    for (auto b = mBands.rbegin(); b != mBands.rend(); ++b) {
        b->End = end;
        if (b->Runs > 0)
            end = b->FirstStart;
    }
    runs.resize(total);
}

void RtfBandRuns::Fill(int band, RtfRuns &runs) const
{
    const Band &b = mBands[std::size_t(band)];
    if (b.Runs == 0)
        return;
    RtfRun *out = runs.data() + b.FirstRun;
    RtfRun run {-1, 0, 0, 0};
    visitRunStarts(band, [&](int position, TColor color) {
        if (run.Start >= 0) {
            run.Length = position - run.Start;
            *out++ = run;
        }
        run = {position, 0, color, 0};
    });
    run.Length = b.End - run.Start;
    *out = run;
}
