#include "convert/RtfPage.h"

#include "platform/ParallelFor.h"

#include <QFontMetricsF>
#include <QSet>
#include <algorithm>
#include <bitset>
#include <cmath>
#include <memory>
#include <vector>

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

// The distinct characters of some rows: those of one UTF-16 unit, and
// surrogate pairs.
struct Characters {
    std::bitset<0x10000> Units;
    QSet<QString> Pairs;
};

void collect(const QStringList &rows, int first, int end, Characters &found)
{
    for (int y = first; y < end; ++y) {
        const QString &row = rows[y];
        for (qsizetype i = 0; i < row.size(); ++i) {
            const QChar c = row[i];
            if (c.isHighSurrogate() && i + 1 < row.size() && row[i + 1].isLowSurrogate())
                found.Pairs.insert(row.mid(i++, 2));
            else
                found.Units.set(c.unicode());
        }
    }
}

// The widest character of the rows: each distinct one measured once. The
// rows are looked through in bands at the same time.
qreal widestCharacter(const RtfDocument &doc, const QFontMetricsF &metrics)
{
    constexpr int kBandRows = 64;
    const int rows = int(doc.Rows.size());
    const int bands = std::max(1, (rows + kBandRows - 1) / kBandRows);
    std::vector<std::unique_ptr<Characters>> found;
    found.resize(std::size_t(bands));
    ParallelFor(bands, [&](int band) {
        found[std::size_t(band)] = std::make_unique<Characters>();
        collect(doc.Rows, band * kBandRows, std::min(rows, (band + 1) * kBandRows), *found[std::size_t(band)]);
    });
    Characters &all = *found.front();
    for (std::size_t band = 1; band < found.size(); ++band) {
        all.Units |= found[band]->Units;
        all.Pairs.unite(found[band]->Pairs);
    }
    qreal widest = 0;
    for (std::size_t unit = 0; unit < all.Units.size(); ++unit) {
        if (all.Units.test(unit))
            widest = std::max(widest, metrics.horizontalAdvance(QChar(char16_t(unit))));
    }
    for (const QString &pair : all.Pairs)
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
