/*
 * Sizes a scroll bar from the hidden pixels: 120 hidden, 10 per cell, gives 17.
 */
#include "freedraw/CanvasScrollRule.h"

std::optional<int> CanvasScrollMaximum(int panelExtent, int crossBar, int imageExtent, int cellExtent)
{
    if (panelExtent - crossBar >= imageExtent)
        return std::nullopt;
    return (imageExtent + crossBar - panelExtent) / cellExtent + 5;
}
