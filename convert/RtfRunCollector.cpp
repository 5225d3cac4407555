/*
 * Turns pixels fed in text order into runs, each stored when the next colour or the end closes it.
 */
#include "convert/RtfRunCollector.h"

void RtfRunCollector::pixel(TColor color)
{
    if (color != mPrev) {
        close();
        mPrev = color;
        mStart = mPos;
    }
    mPos += 2;
}

void RtfRunCollector::close()
{
    // A first pixel that is not white stores nothing, both positions being 0.
    if (mPos > mStart)
        mRuns.push_back({mStart, mPos - mStart, mPrev, 0});
}
