#pragma once

#include <optional>

// The maximum of a canvas scroll bar, in cells, when the canvas overhangs
// the panel along that bar; nothing when it fits. crossBar is the thickness
// of the other bar, which covers part of the panel. The five extra cells
// leave room for empty panel beyond the canvas's last column or row.
std::optional<int> CanvasScrollMaximum(int panelExtent, int crossBar, int imageExtent, int cellExtent);
