#pragma once

#include <QSize>

// One scroll bar of the picture page: enabled, range 0 to Maximum. Its page
// size (0) and steps (1) stay as designed.
struct ScrollBarState {
    bool Enabled = false;
    int Maximum = 100;
    int Position = 0;
};

// The picture page's two bars: the horizontal one along the bottom, the
// vertical one along the right edge.
struct CanvasScrollBars {
    ScrollBarState Bottom;
    ScrollBarState Left;
};

inline constexpr int kLeftBarWidth = 16;
inline constexpr int kBottomBarHeight = 17;

// A bar is enabled and ranged when the drawing overhangs the page in its
// direction (50 pixels to spare); it is never disabled again and keeps its
// last range when the drawing fits. A lower maximum pulls the position down.
CanvasScrollBars UpdateScrollBars(CanvasScrollBars bars, QSize page, QSize drawing);
