/*
 * Paints the exposed part of the canvas picture and passes mouse events on as signals in whole
 * pixels; it draws no stroke itself.
 */
#include "freedraw/ui/FreeDrawImage.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

namespace {
QPoint PixelOf(const QMouseEvent *event)
{
    // Flooring takes -0.4 to -1, where truncation would pull it onto pixel 0.
    return QPoint(qFloor(event->position().x()), qFloor(event->position().y()));
}
} // namespace

FreeDrawImage::FreeDrawImage(QWidget *parent) : QWidget(parent)
{
    // Qt skips erasing the background, so the picture has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button arrive too; the page ignores them.
    setMouseTracking(true);
}

void FreeDrawImage::paintEvent(QPaintEvent *event)
{
    if (Picture().isNull())
        return;
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), Picture(), area);
}

void FreeDrawImage::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = PixelOf(event);
    emit MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void FreeDrawImage::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = PixelOf(event);
    // A move carries the set of held buttons, since button() names none for it.
    emit MouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
}
