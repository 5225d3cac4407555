#pragma once

#include "convert/Alignment.h"

#include <QString>
#include <cstdint>

// The alignment code of the page's alignment list, which holds "Center",
// "Left", "Right": index 0 gives 1 (Center), 1 gives 0, 2 gives 2, any other 0.
Alignment AlignFromListIndex(int index);

// The line-height step of a line-height list item: 0 for "Normal", else the
// item as a signed decimal ("+3", "-7"). Throws GlmError
// "'<text>' is not a valid integer value" for any other text.
std::int32_t LineHeightFromItemText(const QString &text);
