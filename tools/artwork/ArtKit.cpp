/*
 * Paints reusable pieces of artwork onto a painter the caller owns, and supplies the blank images,
 * fonts and gradient that go with them. The logo is built in two private steps, a shaded tile and
 * then a grid of small squares on top. Logo and name scale with the size passed in. The public
 * drawing functions restore the painter's state when they finish; the private steps do not and
 * rely on DrawLogo for that.
 */
#include "ArtKit.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace ArtKit {
namespace {
// The "G" of the logo on a 7 x 7 grid; 'a' cells are amber.
const char *const LogoCells[7] = {
    ".#####.", "##...##", "##.....", "##.#aaa", "##...##", "##...##", ".#####.",
};

void drawTile(QPainter &p, const QRectF &box)
{
    const double radius = box.width() * 0.22;
    // The faint layers overlap, so the shadow darkens towards the tile. For a 52-pixel box the
    // widest starts 0.6 pixels below the tile's top edge and ends 5.4 below its bottom, so it
    // shows at the sides and underneath but not above.
    for (int i = 4; i >= 1; --i) { // a soft shadow under the tile
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 18));
        p.drawRoundedRect(box.translated(0, box.height() * 0.035).adjusted(-i * 0.6, -i * 0.3, i * 0.6, i * 0.9),
                          radius + i, radius + i);
    }
    p.setBrush(BrandGradient(box));
    p.setPen(QPen(QColor(255, 255, 255, 90), std::max(1.0, box.width() / 48)));
    p.drawRoundedRect(box, radius, radius);

    QLinearGradient gloss(box.topLeft(), QPointF(box.left(), box.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    // The gloss stops at mid-height, where its gradient reaches alpha 0, so it leaves no visible
    // lower edge.
    p.drawRoundedRect(box.adjusted(1, 1, -1, -box.height() / 2), radius, radius);
}

void drawCells(QPainter &p, const QRectF &box)
{
    // Taking 15 percent off both sides leaves a tenth of the width per cell: 5.2 pixels for a
    // 52-pixel box. Rows use the same step, so the grid is centred only in a square box.
    const double inset = box.width() * 0.15;
    const QRectF grid = box.adjusted(inset, inset, -inset, -inset);
    const double cell = grid.width() / 7;
    const double gap = std::max(0.8, cell * 0.16);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 7; ++col) {
            const char c = LogoCells[row][col];
            if (c == '.')
                continue;
            const QRectF square(grid.left() + col * cell + gap / 2, grid.top() + row * cell + gap / 2, cell - gap,
                                cell - gap);
            // Red and green drop towards the lower right while blue stays full: cell (0, 1) gets
            // 251, cell (5, 6) gets 211.
            const int shade = 255 - (row + col) * 4;
            p.setBrush(c == 'a' ? Amber : QColor(shade, shade, 255));
            p.drawRoundedRect(square, cell * 0.22, cell * 0.22);
        }
    }
}
} // namespace

QImage NewPicture(int width, int height, bool transparent)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without the fill, unpainted pixels would be random.
    image.fill(transparent ? Qt::transparent : Qt::white);
    return image;
}

QLinearGradient BrandGradient(const QRectF &box)
{
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, QColor(0x5f, 0xa2, 0xff));
    fill.setColorAt(1, QColor(0x6d, 0x3c, 0xe8));
    return fill;
}

QFont PixelFont(const QString &family, double pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(int(std::lround(pixels)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void DrawLogo(QPainter &p, const QRectF &box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    drawTile(p, box);
    drawCells(p, box);
    p.restore();
}

void DrawName(QPainter &p, QPointF baseline, double pixels)
{
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = PixelFont(QStringLiteral("DejaVu Sans"), pixels, true);
    p.setFont(font);
    const QString first = QStringLiteral("Glyph");
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(baseline + QPointF(0, pixels / 22 + 1), first + QStringLiteral("mill"));
    p.setPen(Qt::white);
    p.drawText(baseline, first);
    p.setPen(Amber);
    // The amber half starts where the white half's measured advance ends, which keeps it over the
    // single-string shadow.
    p.drawText(baseline + QPointF(QFontMetricsF(font).horizontalAdvance(first), 0), QStringLiteral("mill"));
    p.restore();
}

void DrawNightBackground(QPainter &p, const QRectF &box, double textureStart)
{
    p.save();
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, Deep);
    fill.setColorAt(1, Night);
    p.fillRect(box, fill);

    // Faint columns of characters, fading in from the left.
    const QFont mono = PixelFont(QStringLiteral("Liberation Mono"), 10);
    p.setFont(mono);
    const double cw = 7, ch = 11;
    for (double y = box.top() + 9; y < box.bottom() + ch; y += ch) {
        for (double x = box.left() + textureStart; x < box.right(); x += cw) {
            const double wave = 0.5 + 0.5 * std::sin(x * 0.045 + y * 0.09) * std::cos(x * 0.013 - y * 0.05);
            // A wave of exactly 1 would give index 10, one past the ramp's end, hence the clamp. A
            // wave of 0.5 picks index 5, '+'.
            const int level = std::clamp(int(wave * Ramp.size()), 0, int(Ramp.size()) - 1);
            const double fade = std::clamp((x - box.left() - textureStart) / 160.0, 0.0, 1.0);
            p.setPen(QColor(0xb8, 0xc8, 0xff, int(10 + 26 * fade)));
            p.drawText(QPointF(x, y), Ramp.at(level));
        }
    }
    p.restore();
}

void DrawCharacterSphere(QPainter &p, const QRectF &box, double cell, const QColor &ink)
{
    p.save();
    p.setFont(PixelFont(QStringLiteral("Liberation Mono"), cell * 1.25, true));
    const QPointF centre = box.center();
    const double radius = std::min(box.width(), box.height()) / 2;
    const double light[3] = {-0.5, -0.6, 0.62};
    for (double y = box.top(); y < box.bottom(); y += cell * 1.5) {
        for (double x = box.left(); x < box.right(); x += cell) {
            const double dx = (x - centre.x()) / radius, dy = (y - centre.y()) / radius;
            const double rr = dx * dx + dy * dy;
            // Skipping points outside the circle also keeps the square root below from getting a
            // negative number.
            if (rr > 1)
                continue;
            const double dz = std::sqrt(1 - rr);
            const double lit = std::clamp(dx * light[0] + dy * light[1] + dz * light[2], 0.0, 1.0);
            // Full light would give index 0, a blank, so the lower bound of 1 keeps a dot there.
            // No light gives 9, '@'.
            const int level = std::clamp(int((1 - lit) * (Ramp.size() - 1) + 0.5), 1, int(Ramp.size()) - 1);
            QColor c = ink;
            c.setAlpha(int(90 + 120 * (1 - rr)));
            p.setPen(c);
            p.drawText(QPointF(x, y + cell), Ramp.at(level));
        }
    }
    p.restore();
}

} // namespace ArtKit
