#include "convert/PairRowPainter.h"

#include "platform/TextChars.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <cmath>

namespace {
QColor pixelColor(const uchar *pixels, int x)
{
    return QColor(pixels[3 * x], pixels[3 * x + 1], pixels[3 * x + 2]);
}

// Where each glyph starts, and after them where the row ends.
QList<QPointF> glyphPlaces(const QList<QPointF> &advances)
{
    QList<QPointF> places;
    places.reserve(advances.size() + 1);
    qreal x = 0;
    for (const QPointF &advance : advances) {
        places.append(QPointF(x, 0));
        x += advance.x();
    }
    places.append(QPointF(x, 0));
    return places;
}

bool startsPair(QStringView row, qsizetype i)
{
    return row[i].isHighSurrogate() && i + 1 < row.size() && row[i + 1].isLowSurrogate();
}

// Where each character of the row starts, in UTF-16 units, and after them
// where the row ends: a character beyond U+FFFF is two units and one
// character, so no pair ever holds half of one.
QList<qsizetype> characterStarts(QStringView row)
{
    QList<qsizetype> starts;
    starts.reserve(row.size() + 1);
    for (qsizetype i = 0; i < row.size(); i += startsPair(row, i) ? 2 : 1)
        starts.append(i);
    starts.append(row.size());
    return starts;
}

} // namespace

PairRowPainter::PairRowPainter(QPainter &painter, const QFont &font, QColor background)
    : mPainter(painter), mFont(font), mMetrics(font), mRawFont(QRawFont::fromFont(font)), mBackground(background),
      mAscent(QFontMetrics(font).ascent()), mHeight(QFontMetrics(font).height())
{
    mPainter.setFont(mFont);
}

void PairRowPainter::drawRow(const QString &row, const uchar *pixels, int left, int top)
{
    if (!drawGlyphs(row, pixels, left, top))
        drawShaped(row, pixels, left, top);
}

void PairRowPainter::fillCells(qreal from, qreal to, int left, int top)
{
    const int x = qRound(from);
    mPainter.fillRect(QRect(left + x, top, qRound(to) - x, mHeight), mBackground);
}

// The common case: every character has its own glyph in the font and the
// row's advance is the sum of theirs (no kerning, no ligature), so the glyph
// places are running sums. False when that does not hold.
bool PairRowPainter::drawGlyphs(const QString &row, const uchar *pixels, int left, int top)
{
    const QList<quint32> glyphs = mRawFont.glyphIndexesForString(row);
    if (glyphs.size() != CharCount(row) || glyphs.contains(0u))
        return false;
    const QList<QPointF> places = glyphPlaces(mRawFont.advancesForGlyphIndexes(glyphs));
    if (std::abs(places.last().x() - mMetrics.horizontalAdvance(row)) > 1.0 / 128)
        return false;
    QGlyphRun pair;
    pair.setRawFont(mRawFont);
    for (int x = static_cast<int>(glyphs.size() / 2) - 1; x >= 0; --x) {
        fillCells(places[2 * x].x(), places[2 * x + 2].x(), left, top);
        // The row's own arrays, seen two at a time: no copy a pair.
        pair.setRawData(glyphs.constData() + 2 * x, places.constData() + 2 * x, 2);
        mPainter.setPen(pixelColor(pixels, x));
        mPainter.drawGlyphRun(QPointF(left, top + mAscent), pair);
    }
    return true;
}

// Any other font or text: each pair is shaped with the whole row as its
// context and drawn at the advance of the characters before it.
void PairRowPainter::drawShaped(const QString &row, const uchar *pixels, int left, int top)
{
    const QList<qsizetype> starts = characterStarts(row);
    qreal next = mMetrics.horizontalAdvance(row);
    for (int x = static_cast<int>((starts.size() - 1) / 2) - 1; x >= 0; --x) {
        const qsizetype from = starts[2 * x];
        const qreal place = mMetrics.horizontalAdvance(row, int(from));
        fillCells(place, next, left, top);
        mPainter.setPen(pixelColor(pixels, x));
        mPainter.drawText(QPointF(left + place, top + mAscent), row.mid(from, starts[2 * x + 2] - from));
        next = place;
    }
}
