#pragma once

#include <cstdint>

// Where the HTML page puts its art. The page's alignment list holds them in
// another order ("Center", "Left", "Right").
enum class Alignment : std::uint8_t { Left, Center, Right };
