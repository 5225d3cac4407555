#pragma once

#include "platform/GlmError.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// Integer text: an optional sign, then decimal digits
// or hexadecimal digits after "$", "0x" or "x". Decimal must fit a signed
// 32-bit value; hexadecimal any 32-bit pattern, so "$FFFFFFFF" is -1.
// Anything else, the empty text included, gives nothing.
std::optional<std::int32_t> ReadInt32Text(QStringView text);

// The error of every integer reading: "'<text>' is not a valid integer value".
GlmError NotAnIntegerError(const QString &text);

// The value of the text once its leading blanks are skipped; fails with
// NotAnIntegerError(text) where ReadInt32Text gives nothing.
std::int32_t Int32FromText(const QString &text);
