#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

class QPainter;

// Draws one character row so that each pixel's pair of characters shows in
// the pixel's colour on the background, at the place where drawing the
// whole row puts it. The pairs are drawn once each, from the right: a pair's
// cells are painted in the background colour, erasing what a pair to its
// right left there, then its characters are drawn. The pair places come from
// one pass over the row, so a row costs its length, not its length squared.
class PairRowPainter {
public:
    PairRowPainter(QPainter &painter, const QFont &font, QColor background);

    // row holds 2 characters a pixel; pixels the row's R, G, B bytes.
    void drawRow(const QString &row, const uchar *pixels, int left, int top);

private:
    bool drawGlyphs(const QString &row, const uchar *pixels, int left, int top);
    void drawShaped(const QString &row, const uchar *pixels, int left, int top);
    void fillCells(qreal from, qreal to, int left, int top);

    QPainter &mPainter;
    QFont mFont;
    QFontMetricsF mMetrics;
    QRawFont mRawFont;
    QColor mBackground;
    int mAscent;
    int mHeight;
};
