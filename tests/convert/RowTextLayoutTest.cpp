/*
 * Tests a document layout made for plain rows of text by holding it against Qt's own layout and
 * against font metrics. Documents are filled by one helper with the same font and no wrapping, and
 * only then given the RowTextLayout, so differences in hit testing come from the layout alone.
 * Further tests cover row positions, the size announced for rows still to come, and rows added
 * after layout has begun.
 */
#include "convert/RowTextLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>
#include <gtest/gtest.h>

namespace {
QFont rowFont()
{
    // Sized in pixels so that the metrics do not depend on the screen's resolution; the documents
    // and the expected values both take their font from here.
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(14);
    return font;
}

// The same rows in a document with Qt's own layout, which is the reference
// for where a point falls.
void fill(QTextDocument &doc, const QStringList &rows)
{
    doc.setDefaultFont(rowFont());
    QTextOption option;
    // Keeps each row on a single line, so one block is one row whatever the text width.
    option.setWrapMode(QTextOption::NoWrap);
    doc.setDefaultTextOption(option);
    doc.setPlainText(rows.join('\n'));
}

const QStringList kRows {"abcdefgh", "ijklmnop", "qrstuvwx"};

TEST(RowTextLayout, PointsFallOnTheCharactersQtsOwnLayoutPutsThere)
{
    QTextDocument reference;
    fill(reference, kRows);
    QTextDocument rows;
    fill(rows, kRows);
    // The document takes ownership of its layout, so nothing here deletes it.
    rows.setDocumentLayout(new RowTextLayout(&rows, 3));
    const qreal margin = reference.documentMargin();
    const QFontMetricsF metrics(rowFont());
    for (int row = 0; row < 3; ++row) {
        // Aims at the middle of the row, so that a small rounding difference in row height between
        // the two layouts cannot move the point into a neighbouring row.
        const qreal y = margin + (row + 0.5) * metrics.height();
        const qreal m = metrics.horizontalAdvance('m');
        // Inside the first, a middle and the last character, before the row
        // and past its end.
        for (qreal x : {margin + 1, margin + 2.6 * m, margin + 7.9 * m, margin / 2, margin + 12 * m}) {
            // Both accuracies matter: a fuzzy hit settles on a nearby position, while an exact hit
            // can answer -1 where there is no text.
            for (Qt::HitTestAccuracy accuracy : {Qt::FuzzyHit, Qt::ExactHit})
                EXPECT_EQ(rows.documentLayout()->hitTest({x, y}, accuracy),
                          reference.documentLayout()->hitTest({x, y}, accuracy))
                    << "row " << row << " x " << x << " accuracy " << accuracy;
        }
    }
}

TEST(RowTextLayout, RowsStandOneFontHeightApart)
{
    QTextDocument rows;
    fill(rows, kRows);
    rows.setDocumentLayout(new RowTextLayout(&rows, 3));
    const qreal margin = rows.documentMargin();
    // Rows step by the font height rounded up to a whole pixel: a height of 16.3 would put them 0,
    // 17 and 34 below the margin.
    const qreal pitch = std::ceil(QFontMetricsF(rowFont()).height());
    for (int row = 0; row < 3; ++row) {
        const QRectF box = rows.documentLayout()->blockBoundingRect(rows.findBlockByNumber(row));
        EXPECT_DOUBLE_EQ(box.top(), margin + row * pitch) << row;
        EXPECT_DOUBLE_EQ(box.left(), margin) << row;
        // Widths may differ by up to a pixel, unlike the top and left edges, which have to match.
        EXPECT_NEAR(box.width(), QFontMetricsF(rowFont()).horizontalAdvance(kRows[row]), 1.0) << row;
    }
}

// A document still filling is as high as the rows it is expected to hold,
// and as wide as its widest row once that row is placed.
TEST(RowTextLayout, SizeIsThatOfTheExpectedRows)
{
    const qreal pitch = std::ceil(QFontMetricsF(rowFont()).height());
    const struct {
        int expected;
        // Rows already in the document when the layout is made. The larger count sets the height:
        // 10 expected with 3 held gives 10 rows, 2 expected with 3 held gives 3.
        int held;
    } cases[] = {{10, 3}, {3, 3}, {2, 3}, {1, 1}};
    for (const auto &c : cases) {
        QTextDocument rows;
        fill(rows, kRows.mid(0, c.held));
        rows.setDocumentLayout(new RowTextLayout(&rows, c.expected));
        const qreal margin = rows.documentMargin();
        const QSizeF size = rows.documentLayout()->documentSize();
        EXPECT_DOUBLE_EQ(size.height(), std::max(c.expected, c.held) * pitch + 2 * margin)
            << c.expected << " expected, " << c.held << " held";
        // Called for its effect, not its result: asking for the box places the row, and the width
        // checked next depends on that.
        rows.documentLayout()->blockBoundingRect(rows.firstBlock());
        EXPECT_NEAR(rows.documentLayout()->documentSize().width(),
                    QFontMetricsF(rowFont()).horizontalAdvance(kRows[0]) + 2 * margin, 1.0);
    }
}

// Rows added later are placed below the ones already laid out.
TEST(RowTextLayout, RowsAddedLaterTakeTheirOwnPlaces)
{
    QTextDocument rows;
    fill(rows, {"abcd"});
    rows.setDocumentLayout(new RowTextLayout(&rows, 3));
    // Places the first row before the second exists, so the insertion below meets a layout already
    // in use.
    rows.documentLayout()->blockBoundingRect(rows.firstBlock());
    QTextCursor end(&rows);
    end.movePosition(QTextCursor::End);
    end.insertBlock();
    end.insertText("efgh");
    const qreal pitch = std::ceil(QFontMetricsF(rowFont()).height());
    const qreal margin = rows.documentMargin();
    EXPECT_DOUBLE_EQ(rows.documentLayout()->blockBoundingRect(rows.findBlockByNumber(1)).top(), margin + pitch);
    // The four letters of "abcd" take positions 0 to 3 and the block end takes 4, so the second
    // row starts at 5.
    EXPECT_EQ(rows.documentLayout()->hitTest({margin + 1, margin + 1.5 * pitch}, Qt::FuzzyHit), 5);
}
} // namespace
