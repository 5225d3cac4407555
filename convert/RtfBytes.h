#pragma once

#include "convert/ByteBuffer.h"

#include <QStringView>

// The bytes of RTF text, put at out; each returns where its bytes end.
namespace rtf_bytes {
// At most 9 bytes a UTF-16 unit ("\u-32768?" or "{}" and an escaped
// character).
inline constexpr qsizetype kBytesPerUnit = 9;
// At most this many bytes for a colour change ("\cf" and a number and a
// space).
inline constexpr qsizetype kColorBytes = 16;

using ::PutText;
char *PutNumber(char *out, int value);
// "\cfN ".
char *PutColor(char *out, int index);
// Text escaped: markup characters behind a backslash, controls as \'hh or
// \tab, characters above 127 as \uN? (a surrogate pair as its two units).
char *PutEscaped(char *out, QStringView text);
} // namespace rtf_bytes
