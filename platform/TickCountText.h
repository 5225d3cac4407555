#pragma once

#include <QString>
#include <cstdint>

// A tick count as the page file names carry it: unsigned decimal, no leading
// zeros, so counts of 2^31 and more never come out negative.
QString TickCountText(std::uint32_t ticks);
