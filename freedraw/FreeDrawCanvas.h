#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

// The free-draw picture: a white raster with a grid of cells and the
// characters drawn into them, and the font it draws them with.
class FreeDrawCanvas {
public:
    explicit FreeDrawCanvas(QSize size = {});

    const QImage &Picture() const { return mPicture; }
    QSize Size() const { return mSize; }
    const QFont &Font() const { return mFont; }

    // Keeps the picture at the top-left corner; new area is white. Throws
    // GlmError when the raster cannot be had.
    void SetSize(QSize size);
    void FillWhite();

    // Switches to the canvas font and draws a line on the left and top edge
    // of every cell, over whatever the picture shows.
    void DrawGrid();

    // Draws text opaque, its box first filled white, with the box's top-left
    // corner at origin. Returns the changed part of the picture.
    QRect DrawText(QPoint origin, const QString &text);

private:
    QImage mPicture;
    QSize mSize; // the raster's size even when one side is 0 and the image is null
    QFont mFont;
    QColor mTextColor;
};
