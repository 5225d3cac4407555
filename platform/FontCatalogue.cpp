#include "platform/FontCatalogue.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace FontCatalogue {
namespace {
FontFace scalableFace(const QString &family)
{
    const QFontMetrics metrics(NamedFont(family, 8));
    return {TRUETYPE_FONTTYPE, metrics.height(), metrics.height() - metrics.ascent() - metrics.descent()};
}

// Bitmap fonts have exact pixel sizes; take the pixel size as the character
// height, as a raster font's cell minus its internal leading.
FontFace rasterFace(const QFont &font, int pixelSize)
{
    const QFontMetrics metrics(font);
    return {RASTER_FONTTYPE, metrics.height(), metrics.height() - pixelSize};
}

// The database gives bitmap sizes only as rounded points, so look at the pixel
// sizes near each of them and keep those the font really has.
QList<int> pixelSizesOf(const QString &family, const QString &style)
{
    const double perPoint = ScreenPixelsPerInch() / 72.0;
    QList<int> sizes;
    for (int points : QFontDatabase::pointSizes(family, style)) {
        const int low = std::max(1, int(std::floor((points - 0.5) * perPoint)) - 1);
        const int high = int(std::ceil((points + 0.5) * perPoint)) + 1;
        for (int pixels = low; pixels <= high; ++pixels) {
            QFont font(family);
            font.setStyleName(style);
            font.setPixelSize(pixels);
            if (QFontInfo(font).pixelSize() == pixels && !sizes.contains(pixels))
                sizes.append(pixels);
        }
    }
    return sizes;
}

QList<FontFace> rasterFaces(const QString &family)
{
    QList<FontFace> faces;
    for (const QString &style : QFontDatabase::styles(family)) {
        for (int pixels : pixelSizesOf(family, style)) {
            QFont font(family);
            font.setStyleName(style);
            font.setPixelSize(pixels);
            faces.append(rasterFace(font, pixels));
        }
    }
    return faces;
}
} // namespace

QStringList Families() { return QFontDatabase::families(); }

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
