#include "platform/FontCatalogue.h"

#include "platform/FontconfigFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace FontCatalogue {
namespace {
FontFace scalableFace(const QString &family)
{
    const QFontMetrics metrics(NamedFont(family, 8));
    return {TRUETYPE_FONTTYPE, metrics.height(), metrics.height() - metrics.ascent() - metrics.descent()};
}

// A bitmap strike's pixel size is its character height: a raster font's cell
// minus its internal leading.
QList<FontFace> rasterFaces(const QString &family)
{
    QList<FontFace> faces;
    for (double pixels : FontconfigFonts::PixelSizes(family))
        faces.append({RASTER_FONTTYPE, qRound(pixels), 0});
    return faces;
}

// Qt tells a family that several foundries make as "Family [Foundry]".
QString withoutFoundry(const QString &listed)
{
    const qsizetype tag = listed.lastIndexOf(QStringLiteral(" ["));
    return tag > 0 && listed.endsWith(QLatin1Char(']')) ? listed.left(tag) : listed;
}
} // namespace

QStringList Families()
{
    const QSet<QString> known = FontconfigFonts::FamilyKeys();
    QStringList names;
    QSet<QString> added; // folded, so a repeat in another case is one family
    for (const QString &listed : QFontDatabase::families()) {
        const QString key = listed.toCaseFolded();
        const QString name = known.contains(key) ? listed : withoutFoundry(listed);
        // The name is the listed one or a prefix of it.
        const QString nameKey = name.size() == listed.size() ? key : name.toCaseFolded();
        if (known.contains(nameKey) && !added.contains(nameKey)) {
            added.insert(nameKey);
            names.append(name);
        }
    }
    return names;
}

QString DrawnFamily(const QString &name)
{
    return withoutFoundry(QFontInfo(QFont(name)).family());
}

bool IsFamily(const QString &name)
{
    return !name.isEmpty() && Families().contains(name, Qt::CaseInsensitive);
}

QList<FontFace> FacesOf(const QString &family)
{
    if (!IsFamily(family))
        return {};
    if (QFontDatabase::isScalable(family))
        return {scalableFace(family)};
    return rasterFaces(family);
}

int ScreenPixelsPerInch()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96;
    const int dpi = qRound(screen->logicalDotsPerInchY());
    return dpi > 0 ? dpi : 96;
}

QFont NamedFont(const QString &name, int pointSize)
{
    QFont font = name == DefaultFontName ? QGuiApplication::font() : QFont(name);
    font.setPointSize(pointSize);
    return font;
}

} // namespace FontCatalogue
