/*
 * Shows one image at its own size, painting just the exposed part of it.
 */
#include "convert/ui/DrawingView.h"

#include <QPaintEvent>
#include <QPainter>

DrawingView::DrawingView(QWidget *parent) : QWidget(parent)
{
    // Qt then clears no background before a paint, so the image has to cover the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingView::SetDrawing(const QImage &drawing)
{
    mDrawing = drawing;
    resize(drawing.size());
    update();
}

void DrawingView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect() & mDrawing.rect();
    if (!exposed.isEmpty())
        painter.drawImage(exposed.topLeft(), mDrawing, exposed);
}
