#pragma once

#include <cstdint>
#include <ctime>

// Milliseconds since the machine started, from the monotonic clock, as an
// unsigned 32-bit count that wraps to 0 after 2^32 - 1 (about 49.7 days).
std::uint32_t GetTickCount();

// The count for one reading of the monotonic clock: whole milliseconds,
// kept to their low 32 bits.
std::uint32_t TickCountAt(const timespec &clock);
