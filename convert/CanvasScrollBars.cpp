/*
 * Ranges each bar from the page and drawing sizes, working on a copy of the state that the caller
 * must store back.
 */
#include "convert/CanvasScrollBars.h"

#include <algorithm>

namespace {
void range(ScrollBarState &bar, int maximum)
{
    bar.Enabled = true;
    bar.Maximum = maximum;
    bar.Position = std::min(bar.Position, maximum);
}
} // namespace

CanvasScrollBars UpdateScrollBars(CanvasScrollBars bars, QSize page, QSize drawing)
{
    // A page 400 wide leaves 384 for the drawing; a drawing 500 wide then gives a maximum of 150.
    if (page.width() - kLeftBarWidth < drawing.width())
        range(bars.Bottom, drawing.width() - page.width() + 50);
    if (page.height() - kBottomBarHeight < drawing.height())
        range(bars.Left, drawing.height() - page.height() + 50);
    return bars;
}
