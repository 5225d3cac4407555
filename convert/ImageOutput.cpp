/*
 * Draws a picture as rows of coloured text. SetOutputFont prepares the canvas before a rendering;
 * DrawImageOutput then builds the character stream, measures the text height, applies the chosen
 * font, sizes the drawing and has it painted in slabs by several workers. The canvas is state
 * shared between renderings, as its font and brush keep their last values after the call.
 * BuildImageOutput adds the conversion to 24 bits.
 */
#include "convert/ImageOutput.h"

#include "convert/CharStream.h"
#include "convert/ColorText.h"
#include "convert/DrawingSlabs.h"
#include "convert/SlabPainter.h"
#include "convert/SlabWorkers.h"
#include "platform/GlmError.h"
#include "platform/LargeImage.h"
#include "platform/PointSize.h"

#include <QFontMetrics>
#include <QThreadPool>
#include <algorithm>

namespace {
const QString kMeasureFont = QStringLiteral("Courier New");

// A null image is how Qt reports that it could not allocate one. The size is passed in because a
// null image has none of its own.
QImage checked(QImage drawing, QSize size)
{
    if (drawing.isNull())
        throw GlmError(
            QStringLiteral("Not enough memory for a drawing of %1 x %2 pixels").arg(size.width()).arg(size.height()));
    return drawing;
}

// Text is drawn on 32 bits, where painting is fastest. The pixels are not
// set yet: the rows fill them as they go.
QImage newDrawing(QSize size)
{
    return checked(NewLargeImage(size, QImage::Format_RGB32), size);
}

// Each glyph run takes a lock of Qt's: beyond eight threads the drawing is
// no faster, and a thread on every core starves the calling thread of it.
int drawingWorkers()
{
    // A pool of 4 threads gives 3 workers, one of 16 gives 8, and one of a single thread still
    // gives 1.
    return std::clamp(QThreadPool::globalInstance()->maxThreadCount() - 1, 1, 8);
}

void drawRows(QImage &drawing, const QFont &font, QColor background, const QString &stream, const Bitmap24 &picture,
              int pitch, const ProgressFn &step, int slabLines)
{
    // These are views into `stream`, which therefore has to stay alive and unchanged until the
    // workers are done.
    const std::vector<QStringView> rows = StreamRows(stream, picture.width(), picture.height());
    const SlabPainter painter(drawing, font, background, rows, picture, pitch);
    const int workers = drawingWorkers();
    // Rounded up so that there are no more slabs than workers: 1000 lines for 8 workers make slabs
    // of 125 lines, 1001 lines slabs of 126.
    const int lines = slabLines > 0 ? slabLines : SlabLinesFor(drawing.height(), workers);
    // The painter has to exist first, since its reach decides which rows belong to a slab. A row
    // that crosses a border is listed in both slabs, so that each paints its own part.
    const std::vector<DrawingSlab> slabs =
        CutIntoSlabs(drawing.height(), lines, picture.height(), pitch, painter.reach());
    RunSlabWorkers(
        int(slabs.size()), [&](int slab, const auto &rowDone) { painter.paint(slabs[std::size_t(slab)], rowDone); },
        step, workers);
}
} // namespace

void SetOutputFont(DrawingCanvas &canvas, QFont &richEditFont, const rImgInfo &info)
{
    if (info.OutputFmt == OutputFormat::Image) {
        canvas.Font.setFamily(kMeasureFont);
        canvas.Font.setPixelSize(PointsToScreenPixels(info.FontSize));
    } else if (info.OutputFmt == OutputFormat::Rtf) {
        richEditFont.setFamily(kMeasureFont);
        richEditFont.setPointSize(4);
    }
}

int GetLineTextHeight(const QFont &font)
{
    return QFontMetrics(font).height();
}

void ApplyCanvasFont(DrawingCanvas &canvas, const rImgInfo &info)
{
    canvas.Font.setFamily(info.FontName);
    canvas.Font.setPixelSize(PointsToScreenPixels(info.FontSize));
    canvas.Font.setBold(info.Bold);
    canvas.Font.setItalic(info.Italic);
}

int RowPitch(int textHeight, int lineHeight)
{
    // A text height of 14 with a line height of -20 gives 1, not -6.
    return std::max(1, textHeight + lineHeight);
}

QSize SizeDrawImage(const QFont &font, int textHeight, const QString &stream, const Bitmap24 &picture, int lineHeight)
{
    // Only the first row is measured, so only that one is cut from the stream. A picture without
    // rows gives an empty text and a drawing 4 pixels wide.
    const std::vector<QStringView> rows = StreamRows(stream, picture.width(), std::min(picture.height(), 1));
    const QString firstRow = rows.empty() ? QString() : rows.front().toString();
    return QSize(QFontMetrics(font).horizontalAdvance(firstRow) + 4,
                 picture.height() * RowPitch(textHeight, lineHeight) + 4);
}

QImage DrawImageOutput(DrawingCanvas &canvas, const Bitmap24 &source, const rImgInfo &info, const ProgressFn &step,
                       int slabLines)
{
    const Bitmap24 picture = source.convertToFormat(kBitmap24Format);
    const QString stream = BuildCharStream(picture.width(), picture.height(), info.CharMode, info.CustomChar);
    // Has to come before ApplyCanvasFont: the row pitch rests on the font the canvas holds on
    // entry, while the width below is measured in the chosen font. Swapping the two would change
    // the height of the drawing.
    const int textHeight = GetLineTextHeight(canvas.Font);
    canvas.BrushColor = info.BGColor;
    ApplyCanvasFont(canvas, info);
    const QColor background = ColorToQColor(canvas.BrushColor);
    QImage drawing = newDrawing(SizeDrawImage(canvas.Font, textHeight, stream, picture, info.LineHeight));
    // The pitch is worked out from the same two values as in SizeDrawImage; if they differed, the
    // rows would not fit the height.
    drawRows(drawing, canvas.Font, background, stream, picture, RowPitch(textHeight, info.LineHeight), step, slabLines);
    return drawing;
}

Bitmap24 BuildImageOutput(DrawingCanvas &canvas, const Bitmap24 &source, const rImgInfo &info, const ProgressFn &step,
                          int slabLines)
{
    const QImage drawing = DrawImageOutput(canvas, source, info, step, slabLines);
    // The conversion needs a second image beside the first, so it can run out of memory even
    // though the drawing succeeded.
    return checked(drawing.convertToFormat(kBitmap24Format), drawing.size());
}
