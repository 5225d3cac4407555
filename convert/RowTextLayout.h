#pragma once

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QHash>
#include <QTextBlock>
#include <QTextLayout>

// The layout of a document that is one unwrapped line a paragraph, every
// line one font high: a row's place is known without laying out the rows
// above it, so a view lays out and paints only the rows it shows and the
// first screen of a large document costs no more than a small one. The
// document may still be filling: it is laid out as if it already held the
// paragraphs it is expected to hold, so the scroll range stays put.
class RowTextLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT
public:
    RowTextLayout(QTextDocument *doc, int expectedBlocks);

    void draw(QPainter *painter, const PaintContext &context) override;
    int hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame *frame) const override;
    QRectF blockBoundingRect(const QTextBlock &block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    struct RowGlyphs {
        QGlyphRun Run;
        QList<QPointF> Positions;
        QList<quint32> Indexes;
        qreal Width = 0;
    };
    static constexpr qsizetype kCachedRows = 4096;

    static QList<QTextLayout::FormatRange> selectionsIn(const PaintContext &context, const QTextBlock &block);
    const RowGlyphs *glyphsOf(const QTextBlock &block) const;
    void drawGlyphs(QPainter *painter, const PaintContext &context, const QTextBlock &block, const RowGlyphs &glyphs,
                    const QList<QTextLayout::FormatRange> &selections) const;
    qreal rowTop(int blockNumber) const;
    int blockCount() const;
    int blockAt(qreal y) const;
    void ensureLaidOut(const QTextBlock &block) const;
    void growWidth(qreal width) const;
    void drawBlock(QPainter *painter, const PaintContext &context, const QTextBlock &block) const;

    int mExpectedBlocks;
    qreal mPitch;
    mutable qreal mWidth = 0;
    mutable QHash<int, RowGlyphs> mGlyphs;
};
