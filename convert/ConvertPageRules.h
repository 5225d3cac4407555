#pragma once

#include "convert/OutputFormat.h"
#include "convert/TextMode.h"

#include <QString>
#include <cstdint>

// The plain rules behind the Image Convertor page's controls.

// The font a format switch selects from the stored index in a list of
// `count` fonts; -1 selects none. HTML takes the index as it is; RTF and
// Image fall back to the first font when it lies at or past the end.
int StoredFontSelection(OutputFormat format, int storedIndex, int count);

// The text mode of a text-mode list index; the custom text for any index
// outside the list, none selected included.
TextMode CharModeFromListIndex(int index);
