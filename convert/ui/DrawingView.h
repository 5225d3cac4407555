#pragma once

#include <QImage>
#include <QWidget>

// The picture page's drawing, shown as it is: each paint copies only the
// exposed part of the image to the screen, so the drawing is held once, never
// also as a pixmap. The widget takes the image's size.
class DrawingView : public QWidget {
    Q_OBJECT
public:
    explicit DrawingView(QWidget *parent = nullptr);

    // Shares the image (no pixel is copied) and resizes to it.
    void SetDrawing(const QImage &drawing);
    const QImage &Drawing() const { return mDrawing; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage mDrawing;
};
