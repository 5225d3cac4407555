/*
 * Paints the two tool icons in code: Picture sets up a transparent square and a smoothing painter,
 * and one draw function fills it.
 */
#include "freedraw/ui/ToolPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
constexpr int kSide = 24;

QPixmap Blank()
{
    QPixmap pixmap(kSide, kSide);
    // A new pixmap's content is undefined until filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A pencil lying from the top right to its tip at the bottom left.
void DrawPencil(QPainter &p)
{
    // The pencil is drawn lying flat around the centre, then turned: its tip at (-13, 0) lands
    // near (2.8, 21.2), inside the 24-pixel square.
    p.translate(12, 12);
    p.rotate(-45);
    const QPen outline(QColor(60, 60, 60), 1);
    p.setPen(outline);
    p.setBrush(QColor(235, 94, 120));
    p.drawRoundedRect(QRectF(6.5, -3.5, 5, 7), 1.5, 1.5); // rubber
    p.setBrush(QColor(180, 180, 190));
    p.drawRect(QRectF(4.5, -3.5, 2, 7)); // ferrule
    p.setBrush(QColor(250, 196, 50));
    p.drawRect(QRectF(-7.5, -3.5, 12, 7)); // body
    QPainterPath wood;
    wood.moveTo(-7.5, -3.5);
    wood.lineTo(-13, 0);
    wood.lineTo(-7.5, 3.5);
    wood.closeSubpath();
    p.setBrush(QColor(238, 206, 160));
    p.drawPath(wood);
    QPainterPath lead;
    // Shares the wood's tip and is painted after it, so it shows on top.
    lead.moveTo(-11, -1.2);
    lead.lineTo(-13, 0);
    lead.lineTo(-11, 1.2);
    lead.closeSubpath();
    p.setBrush(QColor(40, 40, 40));
    p.drawPath(lead);
}

// A two-coloured eraser block, tilted, over a faint stroke.
void DrawEraser(QPainter &p)
{
    p.setPen(QPen(QColor(170, 170, 170), 1, Qt::DashLine));
    // Drawn before the painter is turned, so the stroke stays level and the block covers it.
    p.drawLine(QPointF(3, 21.5), QPointF(21, 21.5));
    p.translate(12, 11);
    p.rotate(-35);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(90, 140, 220));
    p.drawRoundedRect(QRectF(-1, -5, 9.5, 10), 2, 2);
    p.setBrush(QColor(245, 150, 165));
    // Overlaps the blue part by half a unit, leaving no gap at the seam.
    p.drawRoundedRect(QRectF(-9.5, -5, 9, 10), 2, 2);
}

QIcon Picture(void (*draw)(QPainter &))
{
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    // Painting must finish before the icon takes the pixmap.
    painter.end();
    return QIcon(pixmap);
}
} // namespace

QIcon PencilPicture()
{
    return Picture(DrawPencil);
}
QIcon EraserPicture()
{
    return Picture(DrawEraser);
}
