/*
 * Keeps a canvas as one raster image that grid and text are painted straight into. An empty size
 * has no raster, and the drawing methods then paint nothing. DrawGrid also sets the font that
 * DrawText measures and paints with. Text replaces what lies under it, grid lines included.
 */
#include "freedraw/FreeDrawCanvas.h"

#include "freedraw/UnitFreeDraw.h"
#include "platform/GlmError.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace {
const QColor kGridColor(225, 225, 225);
const QColor kFillColor(Qt::white);

// RGB32 because QPainter draws text there about twice as fast as on 24 bits.
QImage NewWhitePicture(QSize size)
{
    if (size.isEmpty())
        return {};
    QImage picture(size, QImage::Format_RGB32);
    if (picture.isNull())
        throw GlmError(
            QStringLiteral("Not enough memory for a canvas of %1 x %2 pixels").arg(size.width()).arg(size.height()));
    picture.fill(kFillColor);
    return picture;
}

QFont CanvasFont()
{
    QFont font(QStringLiteral("Courier New"), 10);
    // Where no "Courier New" or alias exists, still a fixed-pitch face.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}
} // namespace

FreeDrawCanvas::FreeDrawCanvas(QSize size)
    : mPicture(NewWhitePicture(size)), mSize(size), mTextColor(QGuiApplication::palette().color(QPalette::WindowText))
{
}

// Keeps the old picture at the top left: growth adds white at the right and bottom, shrinking
// crops there. The new raster is made first, so if that throws, the old picture and size remain.
void FreeDrawCanvas::SetSize(QSize size)
{
    if (size == mSize)
        return;
    QImage next = NewWhitePicture(size);
    if (!next.isNull() && !mPicture.isNull()) {
        // The inner block ends the painter before its image is moved.
        QPainter painter(&next);
        painter.drawImage(0, 0, mPicture);
    }
    mPicture = std::move(next);
    mSize = size;
}

void FreeDrawCanvas::FillWhite()
{
    if (!mPicture.isNull())
        mPicture.fill(kFillColor);
}

void FreeDrawCanvas::DrawGrid()
{
    // Set before the null check, so the font is in place even without a raster.
    mFont = CanvasFont();
    if (mPicture.isNull())
        return;
    QPainter painter(&mPicture);
    const int width = mSize.width();
    const int height = mSize.height();
    // The last lines fall outside the raster: no closing line at the right and bottom.
    for (int k = 0; k <= width / CellWidth + 1; ++k)
        painter.fillRect(CellWidth * k, 0, 1, height, kGridColor);
    for (int k = 0; k <= height / CellHeight + 1; ++k)
        painter.fillRect(0, CellHeight * k, width, 1, kGridColor);
}

// Returns the part of the raster that was repainted, empty if none. The origin is the text's top
// left and may be negative: a box 30 wide at x = -10 returns x = 0, width 20.
QRect FreeDrawCanvas::DrawText(QPoint origin, const QString &text)
{
    if (mPicture.isNull() || text.isEmpty() || origin.x() >= mSize.width() || origin.y() >= mSize.height())
        return {};
    QPainter painter(&mPicture);
    painter.setFont(mFont);
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect box(origin, QSize(metrics.horizontalAdvance(text), metrics.height()));
    const QRect changed = box.intersected(mPicture.rect());
    if (changed.isEmpty())
        return {};
    painter.fillRect(box, kFillColor);
    painter.setPen(mTextColor);
    // QPainter takes the baseline here, hence the added ascent.
    painter.drawText(origin.x(), origin.y() + metrics.ascent(), text);
    return changed;
}
