#pragma once

#include "convert/rImgInfo.h"

#include <QFont>

// The drawing canvas of the picture output. Its font and brush carry over
// from one rendering to the next within one Visual Editor: the text height
// is measured before the chosen font is applied, so it sees the bold and
// italic the previous rendering left.
struct DrawingCanvas {
    QFont Font;
    TColor BrushColor = 0x00FFFFFF;
};
