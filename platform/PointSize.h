#pragma once

// A font size in points as pixels: points x dots per inch / 72, rounded to
// the nearest pixel with halves up, at least 1 and at most a million (no
// raster could hold a bigger letter).
int PointsToPixels(int points, int dotsPerInch);

// The same at the screen's logical resolution, FontCatalogue::ScreenPixelsPerInch().
int PointsToScreenPixels(int points);
