#pragma once

#include "freedraw/FreeDrawCanvas.h"

#include <QWidget>

// The canvas image: shows the free-draw picture unscaled at its top-left
// corner and reports presses and moves in picture coordinates. While a
// button is held after a press, moves outside it still arrive here.
class FreeDrawImage : public QWidget {
    Q_OBJECT
public:
    explicit FreeDrawImage(QWidget *parent = nullptr);

    FreeDrawCanvas &Canvas() { return mCanvas; }
    const QImage &Picture() const { return mCanvas.Picture(); }

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    FreeDrawCanvas mCanvas;
};
