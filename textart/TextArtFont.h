#pragma once

#include "platform/Raster.h"

#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

// One glyph of a shaped text, placed with the cell's top-left corner at 0, 0.
struct PlacedGlyph {
    QRawFont font;
    quint32 index = 0;
    QPointF position; // on the baseline

    bool operator==(const PlacedGlyph &other) const
    {
        return index == other.index && position == other.position && font == other.font;
    }
};

// The drawing font of text art: a face at a size in points on the screen's
// logical resolution, drawn in two levels without smoothing.
class TextArtFont {
public:
    TextArtFont(const QString &faceName, int points, bool italic, bool bold);

    int Width(const QString &text) const; // advance width
    int Height() const;                   // cell height: ascent plus descent

    QList<PlacedGlyph> Shape(const QString &text) const;

    // Draws the glyphs from index `from` on: every empty pixel (255) under
    // their ink takes the value; every other pixel stays as it is.
    void Ink(Gray8 &raster, const QList<PlacedGlyph> &glyphs, qsizetype from, uchar value) const;

private:
    QFont mFont;
    QFontMetrics mMetrics;
};
