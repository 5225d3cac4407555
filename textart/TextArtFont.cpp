#include "textart/TextArtFont.h"

#include "platform/GlmError.h"
#include "platform/PointSize.h"
#include "textart/ArtRaster.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace {
// Hinting may move a glyph's pixels a little outside its outline's box.
constexpr int kInkMargin = 3;

QFont MakeFont(const QString &faceName, int points, bool italic, bool bold)
{
    QFont font(faceName);
    font.setPixelSize(PointsToScreenPixels(points));
    font.setItalic(italic);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The columns a glyph may ink; empty for a glyph without an outline.
QRect InkColumns(const PlacedGlyph &glyph, int height)
{
    const QRectF box = glyph.font.boundingRect(glyph.index);
    if (box.isEmpty())
        return QRect();
    const int x0 = static_cast<int>(std::floor(glyph.position.x() + box.left())) - kInkMargin;
    const int x1 = static_cast<int>(std::ceil(glyph.position.x() + box.right())) + kInkMargin;
    return QRect(QPoint(x0, 0), QPoint(x1, height - 1));
}

// Draws one glyph on a 32-bit tile over the given columns (QPainter fills
// outlines there several times faster than on 8-bit gray, and a small tile
// is quicker to start on than the whole raster) and writes the value into
// the empty raster pixels under its dark pixels.
void InkGlyph(Gray8 &raster, const PlacedGlyph &glyph, const QRect &columns, uchar value, QImage &tile)
{
    if (tile.width() < columns.width() || tile.height() != raster.height()) {
        tile = QImage(std::max(columns.width(), tile.width()), raster.height(), QImage::Format_RGB32);
        if (tile.isNull())
            throw GlmError(QStringLiteral("The text is too large to draw"));
    }
    tile.fill(Qt::white);
    {
        QPainter painter(&tile);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setPen(Qt::black);
        QGlyphRun run;
        run.setRawFont(glyph.font);
        run.setGlyphIndexes({glyph.index});
        run.setPositions({glyph.position - QPointF(columns.left(), 0)});
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    for (int y = 0; y < raster.height(); ++y) {
        const QRgb *from = reinterpret_cast<const QRgb *>(tile.constScanLine(y));
        uchar *to = raster.scanLine(y) + columns.left();
        for (int x = 0; x < columns.width(); ++x) {
            if (qGreen(from[x]) < 128 && to[x] == kEmptyPixel)
                to[x] = value;
        }
    }
}
} // namespace

TextArtFont::TextArtFont(const QString &faceName, int points, bool italic, bool bold)
    : mFont(MakeFont(faceName, points, italic, bold)), mMetrics(mFont)
{
}

int TextArtFont::Width(const QString &text) const
{
    return mMetrics.horizontalAdvance(text);
}

int TextArtFont::Height() const
{
    return mMetrics.height();
}

QList<PlacedGlyph> TextArtFont::Shape(const QString &text) const
{
    QList<PlacedGlyph> glyphs;
    if (text.isEmpty())
        return glyphs;
    QTextLayout layout(text, mFont);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1.0e7);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    // The baseline lies at the whole-pixel ascent, where drawing the text
    // at the cell's corner puts it.
    const QPointF shift(0, mMetrics.ascent() - line.ascent());
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i)
            glyphs.append({run.rawFont(), indexes[i], positions[i] + shift});
    }
    return glyphs;
}

void TextArtFont::Ink(Gray8 &raster, const QList<PlacedGlyph> &glyphs, qsizetype from, uchar value) const
{
    QImage tile;
    for (qsizetype i = from; i < glyphs.size(); ++i) {
        const QRect columns = InkColumns(glyphs[i], raster.height()) & raster.rect();
        if (!columns.isEmpty())
            InkGlyph(raster, glyphs[i], columns, value, tile);
    }
}
