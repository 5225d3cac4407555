#pragma once

#include "convert/OutputFormat.h"

#include <QString>
#include <cstdint>

// The plain rules behind the Image Convertor page's controls.

// The font a format switch selects from the stored index in a list of
// `count` fonts; -1 selects none. HTML takes the index as it is; RTF and
// Image fall back to the first font when it lies at or past the end.
int StoredFontSelection(OutputFormat format, int storedIndex, int count);

// The record's CharMode of a text-mode list index: 0 to 5 as they are,
// anything else (no selection) 0.
std::uint8_t CharModeFromListIndex(int index);
