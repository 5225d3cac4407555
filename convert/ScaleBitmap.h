#pragma once

#include "platform/Raster.h"

// A new 24-bit copy of the picture scaled by the factor: width and height
// are the products truncated toward zero, formed in double precision (so
// 300 x (100 / 300) gives 100). Shrinking averages areas: each new pixel is
// the mean of the source pixels it covers, partly covered ones weighed by
// the part. Enlarging interpolates smoothly. A factor of 0 or less gives an
// empty (null) picture of 0 x 0; a side that truncates to 0 gives a picture
// without pixels that keeps the other side (0 x H). Fails when the result
// would be larger than a picture may be.
Bitmap24 ScaleBitmap(const Bitmap24 &source, double factor);
