/*
 * Lays out and paints rows by arithmetic on the block number, with two ways to draw a row.
 * glyphsOf caches a row's glyphs for drawGlyphs, which paints them directly; a row that does not
 * qualify goes through ensureLaidOut and its block's own QTextLayout, which also serve hit tests,
 * bounding rectangles and the cursor. Both ways report the row's width to growWidth, so the
 * document's width becomes known as rows are measured, while its height follows from the row count
 * alone.
 */
#include "convert/RowTextLayout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QTextLine>
#include <algorithm>
#include <cmath>

RowTextLayout::RowTextLayout(QTextDocument *doc, int expectedBlocks)
    : QAbstractTextDocumentLayout(doc), mExpectedBlocks(expectedBlocks),
      mPitch(std::ceil(QFontMetricsF(doc->defaultFont()).height()))
{
}

int RowTextLayout::blockCount() const
{
    // With 200 blocks expected and 50 present the height is that of 200 rows; should the document
    // outgrow the expected count, the real one takes over.
    return std::max(document()->blockCount(), mExpectedBlocks);
}

qreal RowTextLayout::rowTop(int blockNumber) const
{
    return document()->documentMargin() + blockNumber * mPitch;
}

int RowTextLayout::blockAt(qreal y) const
{
    // With a margin of 4 and a pitch of 16, y = 40 gives floor(36 / 16) = row 2, which spans 36 to
    // 52. The clamp uses the blocks really present, so a point below them gives the last one.
    const int row = static_cast<int>(std::floor((y - document()->documentMargin()) / mPitch));
    return std::clamp(row, 0, document()->blockCount() - 1);
}

void RowTextLayout::ensureLaidOut(const QTextBlock &block) const
{
    QTextLayout *layout = block.layout();
    // Set on every call, even for a row already laid out, since rows added or removed above change
    // its block number.
    layout->setPosition(QPointF(document()->documentMargin(), rowTop(block.blockNumber())));
    if (layout->lineCount() > 0)
        return;
    QTextOption option = layout->textOption();
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(0x7FFFFF);
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    growWidth(line.isValid() ? line.naturalTextWidth() : 0);
}

void RowTextLayout::growWidth(qreal width) const
{
    // The width only grows: a shorter row never narrows the document.
    if (width <= mWidth)
        return;
    mWidth = width;
    // Rows are measured inside const methods, but the signal is not const, hence the cast.
    emit const_cast<RowTextLayout *>(this)->documentSizeChanged(documentSize());
}

void RowTextLayout::draw(QPainter *painter, const PaintContext &context)
{
    // Without a valid clip the whole document is painted.
    const QRectF clip = context.clip.isValid() ? context.clip : QRectF(QPointF(0, 0), documentSize());
    const int first = blockAt(clip.top());
    const int last = blockAt(clip.bottom());
    for (QTextBlock block = document()->findBlockByNumber(first); block.isValid() && block.blockNumber() <= last;
         block = block.next())
        drawBlock(painter, context, block);
}

// The selections given in document positions become ranges of the block.
QList<QTextLayout::FormatRange> RowTextLayout::selectionsIn(const PaintContext &context, const QTextBlock &block)
{
    const int start = block.position();
    const int end = start + block.length();
    QList<QTextLayout::FormatRange> ranges;
    for (const Selection &selection : context.selections) {
        // For a block at 100 of length 11, a selection from 95 to 105 is cut to 100 to 105 and
        // stored as start 0, length 5. A selection that misses the block leaves from >= to and is
        // dropped.
        const int from = std::max(selection.cursor.selectionStart(), start);
        const int to = std::min(selection.cursor.selectionEnd(), end);
        if (from < to)
            ranges.append({from - start, to - from, selection.format});
    }
    return ranges;
}

void RowTextLayout::drawBlock(QPainter *painter, const PaintContext &context, const QTextBlock &block) const
{
    const QList<QTextLayout::FormatRange> selections = selectionsIn(context, block);
    const int start = block.position();
    painter->setPen(context.palette.color(QPalette::Text));
    const RowGlyphs *glyphs = glyphsOf(block);
    if (glyphs)
        drawGlyphs(painter, context, block, *glyphs, selections);
    else {
        ensureLaidOut(block);
        block.layout()->draw(painter, QPointF(0, 0), selections, context.clip);
    }
    // The glyph path makes no line in the block's layout, and drawCursor needs one, so the
    // cursor's row is laid out here.
    if (context.cursorPosition >= start && context.cursorPosition < start + block.length()) {
        ensureLaidOut(block);
        block.layout()->drawCursor(painter, QPointF(0, 0), context.cursorPosition - start);
    }
}

// A row in one font whose characters each have a glyph of their own: its
// glyphs and their places, laid out once without the colours, so that a
// paint draws only the characters in view, run by run.
const RowTextLayout::RowGlyphs *RowTextLayout::glyphsOf(const QTextBlock &block) const
{
    const auto cached = mGlyphs.constFind(block.blockNumber());
    // An entry with an empty Run records that the row does not qualify, so it is not shaped again
    // on each paint.
    if (cached != mGlyphs.cend())
        return cached->Run.isEmpty() ? nullptr : &*cached;
    // The cache is emptied whole, which invalidates pointers returned earlier; a caller must be
    // done with one row's glyphs before asking for the next.
    if (mGlyphs.size() > kCachedRows)
        mGlyphs.clear();
    RowGlyphs row;
    const QString text = block.text();
    QTextLayout plain(text, document()->defaultFont());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    plain.setTextOption(option);
    plain.beginLayout();
    QTextLine line = plain.createLine();
    if (line.isValid())
        line.setLineWidth(0x7FFFFF);
    plain.endLayout();
    const QList<QGlyphRun> runs = plain.glyphRuns();
    // One run with as many glyphs as UTF-16 units lets one index serve for both text and glyphs. A
    // surrogate pair or a ligature breaks the count, and a fallback font for some characters gives
    // a second run.
    if (runs.size() == 1 && runs.first().glyphIndexes().size() == text.size() && line.isValid()) {
        row.Run = runs.first();
        row.Positions = row.Run.positions();
        row.Indexes = row.Run.glyphIndexes();
        row.Width = line.naturalTextWidth();
    }
    growWidth(line.isValid() ? line.naturalTextWidth() : 0);
    const auto stored = mGlyphs.insert(block.blockNumber(), row);
    return stored->Run.isEmpty() ? nullptr : &*stored;
}

void RowTextLayout::drawGlyphs(QPainter *painter, const PaintContext &context, const QTextBlock &block,
                               const RowGlyphs &glyphs, const QList<QTextLayout::FormatRange> &selections) const
{
    const QPointF origin(document()->documentMargin(), rowTop(block.blockNumber()));
    const auto count = glyphs.Positions.size();
    // An index past the last glyph gives the row's right edge. A selection can reach it, because a
    // block's length also counts its paragraph separator.
    const auto xAt = [&](qsizetype i) { return i < count ? glyphs.Positions[i].x() : glyphs.Width; };
    // The characters in view, one more on each side for overhangs.
    const qreal left = context.clip.isValid() ? context.clip.left() - origin.x() : 0;
    const qreal right = context.clip.isValid() ? context.clip.right() - origin.x() : glyphs.Width;
    // With glyphs at 0, 8, 16, 24 and left = 20, upper_bound gives 3; less 2 that is 1, one before
    // the character at 16 that holds the edge.
    qsizetype from = std::upper_bound(glyphs.Positions.cbegin(), glyphs.Positions.cend(), left,
                                      [](qreal x, const QPointF &p) { return x < p.x(); })
        - glyphs.Positions.cbegin() - 2;
    from = std::max<qsizetype>(from, 0);
    for (const QTextLayout::FormatRange &range : selections) {
        const qreal x0 = xAt(range.start), x1 = xAt(range.start + range.length);
        // All backgrounds are filled before any glyph is drawn, so none covers text.
        if (range.format.hasProperty(QTextFormat::BackgroundBrush))
            painter->fillRect(QRectF(origin.x() + x0, origin.y(), x1 - x0, mPitch), range.format.background());
    }
    QGlyphRun part = glyphs.Run;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        qsizetype begin = fragment.position() - block.position();
        // Fragment positions count from the start of the document, so the block's position is
        // taken off to get glyph indexes.
        const qsizetype end = std::min<qsizetype>(begin + fragment.length(), count);
        if (end <= from)
            continue;
        if (xAt(begin) > right)
            break;
        begin = std::max(begin, from);
        // Split where a selection starts or ends, so that selected text takes
        // the selection's colour.
        while (begin < end) {
            qsizetype stop = end;
            QBrush pen = fragment.charFormat().foreground();
            for (const QTextLayout::FormatRange &range : selections) {
                const qsizetype rs = range.start, re = range.start + range.length;
                if (begin >= rs && begin < re) {
                    // For a fragment of 0 to 10 and a selection of 4 to 6, the runs are 0 to 4, 4
                    // to 6 and 6 to 10. Where selections overlap, the last one with a foreground
                    // sets the colour.
                    stop = std::min(stop, re);
                    if (range.format.hasProperty(QTextFormat::ForegroundBrush))
                        pen = range.format.foreground();
                } else if (rs > begin) {
                    stop = std::min(stop, rs);
                }
            }
            if (pen.style() != Qt::NoBrush)
                painter->setPen(QPen(pen, 0));
            else
                painter->setPen(context.palette.color(QPalette::Text));
            // The row's own arrays, which outlive the drawing: no copy a run.
            part.setRawData(glyphs.Indexes.constData() + begin, glyphs.Positions.constData() + begin,
                            int(stop - begin));
            // The positions stay relative to the row's start, so every run is drawn from the same
            // origin.
            painter->drawGlyphRun(origin, part);
            begin = stop;
        }
    }
}

int RowTextLayout::hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const
{
    // blockAt clamps, so a point above or below the rows hits the first or last one.
    const QTextBlock block = document()->findBlockByNumber(blockAt(point.y()));
    if (!block.isValid())
        return -1;
    ensureLaidOut(block);
    const QTextLine line = block.layout()->lineAt(0);
    if (!line.isValid())
        return block.position();
    const qreal x = point.x() - block.layout()->position().x();
    // An exact hit names the character under the point, a fuzzy one the
    // nearest place between characters.
    if (accuracy == Qt::ExactHit) {
        if (x < 0 || x > line.naturalTextWidth())
            return -1;
        return block.position() + line.xToCursor(x, QTextLine::CursorOnCharacter);
    }
    return block.position() + line.xToCursor(x);
}

QSizeF RowTextLayout::documentSize() const
{
    const qreal margin = document()->documentMargin();
    return QSizeF(mWidth + 2 * margin, blockCount() * mPitch + 2 * margin);
}

QRectF RowTextLayout::frameBoundingRect(QTextFrame *) const
{
    return QRectF(QPointF(0, 0), documentSize());
}

QRectF RowTextLayout::blockBoundingRect(const QTextBlock &block) const
{
    if (!block.isValid())
        return {};
    // Asking for a block's rectangle lays that row out and may widen the document.
    ensureLaidOut(block);
    const QTextLine line = block.layout()->lineAt(0);
    const qreal width = line.isValid() ? line.naturalTextWidth() : 0;
    return QRectF(block.layout()->position(), QSizeF(width, mPitch));
}

// Changed rows are laid out again when next shown; the rows below a change
// in the number of rows move, so everything from it is repainted.
void RowTextLayout::documentChanged(int from, int, int charsAdded)
{
    QTextBlock block = document()->findBlock(from);
    // If the change reaches past the last block, this is invalid, never matches below, and the
    // loop runs to the end of the document.
    const QTextBlock last = document()->findBlock(from + charsAdded);
    for (; block.isValid(); block = block.next()) {
        block.layout()->clearLayout();
        mGlyphs.remove(block.blockNumber());
        if (block == last)
            break;
    }
    // Measures the first row as soon as it has text, so that the document has a width before
    // anything is painted.
    if (mWidth == 0 && !document()->firstBlock().text().isEmpty())
        glyphsOf(document()->firstBlock());
    const QTextBlock changed = document()->findBlock(from);
    const qreal top = changed.isValid() ? rowTop(changed.blockNumber()) : 0;
    emit documentSizeChanged(documentSize());
    // The huge rectangle stands for everything right of and below the changed row.
    emit update(QRectF(0, top, 1e9, 1e9));
}
