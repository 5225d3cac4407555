/*
 * Converts font sizes to pixels, multiplying in 64 bits so that the product cannot overflow.
 */
#include "platform/PointSize.h"

#include "platform/FontCatalogue.h"

#include <algorithm>
#include <cstdint>

int PointsToPixels(int points, int dotsPerInch)
{
    const std::int64_t scaled = std::int64_t(points) * dotsPerInch;
    if (scaled <= 0)
        return 1;
    // Adding 36, half of 72, rounds to nearest: 9 points at 100 dots per inch give 936 / 72 = 13.
    return static_cast<int>(std::clamp<std::int64_t>((scaled + 36) / 72, 1, 1000000));
}

int PointsToScreenPixels(int points)
{
    return PointsToPixels(points, FontCatalogue::ScreenPixelsPerInch());
}
