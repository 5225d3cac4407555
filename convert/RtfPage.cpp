#include "convert/RtfPage.h"

#include <QFontMetricsF>
#include <QSet>
#include <algorithm>
#include <bitset>
#include <cmath>
#include <memory>

namespace {
// The font measured at one pixel a twip, so its metrics are in twips.
QFont fontInTwips(const RtfDocument &doc)
{
    QFont font(doc.FontName);
    font.setPixelSize(std::max(1, doc.FontSize) * 20);
    font.setBold(doc.Bold);
    font.setItalic(doc.Italic);
    font.setKerning(false);
    return font;
}

// The widest character of the rows: each distinct one measured once.
qreal widestCharacter(const RtfDocument &doc, const QFontMetricsF &metrics)
{
    auto seen = std::make_unique<std::bitset<0x10000>>();
    QSet<QString> pairs;
    qreal widest = 0;
    for (const QString &row : doc.Rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            const QChar c = row[i];
            if (c.isHighSurrogate() && i + 1 < row.size() && row[i + 1].isLowSurrogate()) {
                pairs.insert(row.mid(i++, 2));
            } else if (!seen->test(c.unicode())) {
                seen->set(c.unicode());
                widest = std::max(widest, metrics.horizontalAdvance(c));
            }
        }
    }
    for (const QString &pair : pairs)
        widest = std::max(widest, metrics.horizontalAdvance(pair));
    return widest;
}
} // namespace

void PrepareRtfPageFont(const RtfDocument &doc)
{
    QFontMetricsF(fontInTwips(doc)).horizontalAdvance(QChar(u'0'));
}

RtfPage RtfPageOf(const RtfDocument &doc)
{
    const QFontMetricsF metrics(fontInTwips(doc));
    // A little room over the measure, for a reader that rounds its glyphs
    // otherwise.
    const qreal row = doc.RowLength() * widestCharacter(doc, metrics) * 1.01 + 40;
    const qreal rows = (doc.Rows.size() + 1) * metrics.height() * 1.01;
    RtfPage page;
    page.Margin = kRtfPageMargin;
    page.Width = int(std::min<qreal>(kRtfMaxPageWidth, std::ceil(row) + 2 * kRtfPageMargin));
    page.Height = int(std::min<qreal>(kRtfMaxPageHeight, std::ceil(rows) + 2 * kRtfPageMargin));
    return page;
}
