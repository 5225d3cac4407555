#include "convert/SlabPainter.h"

#include "convert/PairRowPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {
// Paints scan lines in the background colour down to a frontier kept ahead
// of the rows being drawn, so each part of a large slab is first touched
// while its row is drawn, not in one long pass before the first row.
class BackgroundAhead {
public:
    BackgroundAhead(QImage &lines, QColor background)
        : mBits(lines.bits()), mBytesPerLine(lines.bytesPerLine()), mWidth(lines.width()), mHeight(lines.height()),
          mPixel(background.rgba())
    {
    }

    void fillTo(qint64 line)
    {
        const int to = static_cast<int>(std::clamp<qint64>(line, 0, mHeight));
        for (; mFilled < to; ++mFilled) {
            auto *pixels = reinterpret_cast<QRgb *>(mBits + mFilled * mBytesPerLine);
            std::fill(pixels, pixels + mWidth, mPixel);
        }
    }

private:
    uchar *mBits;
    qsizetype mBytesPerLine;
    int mWidth;
    int mHeight;
    QRgb mPixel;
    int mFilled = 0;
};

// No glyph reaches two font heights below its row or above it; a row's
// cells are one font height from its top.
RowReach reachOf(const QFont &font)
{
    const int height = QFontMetrics(font).height();
    return RowReach {2 * height, 3 * height};
}
} // namespace

SlabPainter::SlabPainter(QImage &drawing, const QFont &font, QColor background, const std::vector<QStringView> &rows,
                         const Bitmap24 &picture, int pitch)
    : mBits(drawing.bits()), mBytesPerLine(drawing.bytesPerLine()), mWidth(drawing.width()),
      mFormat(drawing.format()), mFont(font), mBackground(background), mRows(rows), mPicture(picture), mPitch(pitch),
      mReach(reachOf(font))
{
}

void SlabPainter::paint(const DrawingSlab &slab, const std::function<void()> &rowDone) const
{
    QImage lines(mBits + slab.top * mBytesPerLine, mWidth, slab.bottom - slab.top, mBytesPerLine, mFormat);
    BackgroundAhead fill(lines, mBackground);
    QPainter painter(&lines);
    painter.translate(0, -slab.top);
    PairRowPainter rows(painter, mFont, mBackground);
    for (int y = slab.firstRow; y < slab.endRow; ++y) {
        const qint64 top = qint64(y) * mPitch;
        fill.fillTo(top + mReach.below - slab.top);
        rows.drawRow(mRows[std::size_t(y)].toString(), mPicture.constScanLine(y), 2, int(top));
        if (y >= slab.firstOwnRow && y < slab.endOwnRow)
            rowDone();
    }
    fill.fillTo(lines.height());
}
