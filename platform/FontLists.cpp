/*
 * Builds the font name lists and point size lists as strings and finds entries in them.
 * GetAllFonts merges and sorts the catalogue's names, and GetFixedPitchFonts filters that result
 * by measuring glyphs. Sizes go from FillFontSizes to FontSizesOf, which hands faces one by one to
 * EnumFontSizes; they share one box list, and the return value of EnumFontSizes decides whether
 * another face is taken.
 */
#include "platform/FontLists.h"

#include "platform/FontCatalogue.h"
#include "platform/TrimLow.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {
const int StandardFontSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Trimmed of low characters; only a to z change case.
QString matchKey(const QString &text)
{
    QString key = TrimLow(text).toString();
    for (QChar &c : key) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    }
    return key;
}

std::optional<int> indexOfMatch(const QString &text, const QStringList &items)
{
    const QString key = matchKey(text);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (matchKey(items.at(i)) == key)
            return int(i);
    }
    return std::nullopt;
}

bool passesPitchTest(const QString &name)
{
    const QFontMetrics metrics(FontCatalogue::NamedFont(name, 8));
    return metrics.horizontalAdvance(QLatin1Char('|')) == metrics.horizontalAdvance(QLatin1Char('W'));
}

// Character height in points, ties going to the even neighbour.
int rasterPointSize(const FontFace &face, int pixelsPerInch)
{
    // A height of 16 with internal leading 3 at 96 pixels per inch gives 13 * 72 / 96 = 9.75, so
    // 10. Ties: 10 pixels give 7.5 and become 8, 14 pixels give 10.5 and become 10.
    const qint32 product = (face.tmHeight - face.tmInternalLeading) * 72;
    return int(std::nearbyint(double(product) / pixelsPerInch));
}
} // namespace

QStringList GetAllFonts()
{
    QStringList names = FontCatalogue::Families();
    names.append(FontCatalogue::DefaultFontName);
    // Stable, so names that differ only in case keep their order and the loop below keeps the
    // first spelling.
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    QStringList fonts;
    for (const QString &name : names) {
        // Looking at the last entry is enough because sorting has put equal names side by side.
        if (fonts.isEmpty() || QString::compare(fonts.last(), name, Qt::CaseInsensitive) != 0)
            fonts.append(name);
    }
    return fonts;
}

QStringList GetFixedPitchFonts()
{
    QStringList fonts;
    for (const QString &name : GetAllFonts()) {
        if (passesPitchTest(name))
            fonts.append(name);
    }
    return fonts;
}

int FindItemIndex(const QString &text, const QStringList &items)
{
    return indexOfMatch(text, items).value_or(0);
}

int FindDefaultFontIndex(const QString &fontName, const QStringList &items)
{
    // The optional tells a match at index 0 from no match, which FindItemIndex cannot.
    if (const auto index = indexOfMatch(fontName, items))
        return *index;
    return FindItemIndex(FontCatalogue::DrawnFamily(fontName), items);
}

QStringList FillFontSizes(const QString &fontName)
{
    // A face name holds at most 255 characters; longer text names the same face.
    const QString name = fontName.left(255);
    return FontSizesOf(FontCatalogue::FacesOf(name), FontCatalogue::ScreenPixelsPerInch());
}

QStringList FontSizesOf(const QList<FontFace> &faces, int pixelsPerInch)
{
    QStringList box;
    for (const FontFace &face : faces) {
        if (EnumFontSizes(face, box, pixelsPerInch) == 0)
            break;
    }
    if (box.isEmpty())
        box.append(QStringLiteral("8"));
    return box;
}

int EnumFontSizes(const FontFace &face, QStringList &box, int pixelsPerInch)
{
    const int type = face.type;
    // DEVICE_FONTTYPE is compared as a whole: with the raster bit added, a device font gives only
    // its own size.
    if ((type & TRUETYPE_FONTTYPE) != 0 || type == 0 || type == DEVICE_FONTTYPE) {
        for (int size : StandardFontSizes)
            box.append(QString::number(size));
    }
    // Ending here also keeps a further face from appending the standard sizes again.
    if ((type & RASTER_FONTTYPE) == 0)
        return 0;
    const QString size = QString::number(rasterPointSize(face, pixelsPerInch));
    if (!box.contains(size))
        InsertSizeSorted(box, size);
    return 1;
}

void InsertSizeSorted(QStringList &box, const QString &sizeText)
{
    const int value = sizeText.toInt();
    qsizetype at = 0;
    // Compares numbers, since as text "10" would sort before "8". The box must already ascend: 11
    // goes into 8, 10, 12 at index 2.
    while (at < box.size() && box.at(at).toInt() <= value)
        ++at;
    box.insert(at, sizeText);
}
