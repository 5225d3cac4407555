#pragma once

#include <QStringView>
#include <cstdint>
#include <optional>

// The class library's integer reading: an optional sign, then decimal digits
// or hexadecimal digits after "$", "0x" or "x". Decimal must fit a signed
// 32-bit value; hexadecimal any 32-bit pattern, so "$FFFFFFFF" is -1.
// Anything else, the empty text included, gives nothing.
std::optional<std::int32_t> ReadInt32Text(QStringView text);
