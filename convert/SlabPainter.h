#pragma once

#include "convert/DrawingSlabs.h"
#include "platform/Raster.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringView>
#include <functional>
#include <vector>

// Paints the picture output into one slab of scan lines of the drawing at a
// time, so that slabs can be painted at once on several threads. A slab is
// painted through an image of its own over the drawing's lines, shifted up
// by the slab's top, with every row that reaches into it drawn as a whole and
// in row order, clipped to it: each pixel then ends as drawing all the rows
// into the whole drawing leaves it.
class SlabPainter {
public:
    // The rows: the stream's row y in the picture's row y of colours, at
    // (2, y * pitch). The drawing, the rows and the picture must outlive it.
    SlabPainter(QImage &drawing, const QFont &font, QColor background, const std::vector<QStringView> &rows,
                const Bitmap24 &picture, int pitch);

    // How far the paint of a row can reach from its top.
    RowReach reach() const { return mReach; }

    // Fills the slab's lines with the background, then draws its rows; safe
    // to call for different slabs at once. rowDone follows each own row.
    void paint(const DrawingSlab &slab, const std::function<void()> &rowDone) const;

private:
    uchar *mBits;
    qsizetype mBytesPerLine;
    int mWidth;
    QImage::Format mFormat;
    QFont mFont;
    QColor mBackground;
    const std::vector<QStringView> &mRows;
    const Bitmap24 &mPicture;
    int mPitch;
    RowReach mReach;
};
