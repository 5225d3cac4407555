#include "convert/ImageOutput.h"

#include "convert/CharStream.h"
#include "convert/ColorText.h"
#include "convert/PairRowPainter.h"
#include "platform/FontCatalogue.h"
#include "platform/GlmError.h"
#include "platform/LargeImage.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {
const QString kMeasureFont = QStringLiteral("Courier New");

QImage checked(QImage drawing, QSize size)
{
    if (drawing.isNull())
        throw GlmError(QStringLiteral("Not enough memory for a drawing of %1 x %2 pixels")
                           .arg(size.width())
                           .arg(size.height()));
    return drawing;
}

QImage newDrawing(QSize size, QColor background)
{
    // Text is drawn on 32 bits, where painting is fastest.
    QImage drawing = checked(NewLargeImage(size, QImage::Format_RGB32), size);
    drawing.fill(background);
    return drawing;
}

void drawRows(QImage &drawing, const QFont &font, QColor background, const QString &stream,
              const Bitmap24 &picture, int pitch, const ProgressFn &step)
{
    QPainter painter(&drawing);
    PairRowPainter rows(painter, font, background);
    const int rowLength = 2 * picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        rows.drawRow(stream.mid(rowLength * y, rowLength), picture.constScanLine(y), 2, y * pitch);
        if (step)
            step();
    }
}
} // namespace

int FontPixelSize(int points)
{
    // Rounded as the platform's MulDiv(points, dpi, 72) does.
    return std::max(1, (points * FontCatalogue::ScreenPixelsPerInch() + 36) / 72);
}

void SetOutputFont(DrawingCanvas &canvas, QFont &richEditFont, const rImgInfo &info)
{
    if (info.OutputFmt == OutputFormat::Image) {
        canvas.Font.setFamily(kMeasureFont);
        canvas.Font.setPixelSize(FontPixelSize(info.FontSize));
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
    canvas.Font.setPixelSize(FontPixelSize(info.FontSize));
    canvas.Font.setBold(info.Bold);
    canvas.Font.setItalic(info.Italic);
}

int RowPitch(int textHeight, int lineHeight)
{
    return std::max(1, textHeight + lineHeight);
}

QSize SizeDrawImage(const QFont &font, int textHeight, const QString &stream, const Bitmap24 &picture,
                    int lineHeight)
{
    const QString firstRow = stream.left(2 * picture.width());
    return QSize(QFontMetrics(font).horizontalAdvance(firstRow) + 4,
                 picture.height() * RowPitch(textHeight, lineHeight) + 4);
}

QImage DrawImageOutput(DrawingCanvas &canvas, const Bitmap24 &source, const rImgInfo &info,
                       const ProgressFn &step)
{
    const Bitmap24 picture = source.convertToFormat(kBitmap24Format);
    const QString stream = BuildCharStream(picture.width(), picture.height(), info.CharMode, info.CustomChar);
    const int textHeight = GetLineTextHeight(canvas.Font);
    canvas.BrushColor = info.BGColor;
    ApplyCanvasFont(canvas, info);
    const QColor background = ColorToQColor(canvas.BrushColor);
    QImage drawing = newDrawing(SizeDrawImage(canvas.Font, textHeight, stream, picture, info.LineHeight), background);
    drawRows(drawing, canvas.Font, background, stream, picture, RowPitch(textHeight, info.LineHeight), step);
    return drawing;
}

Bitmap24 BuildImageOutput(DrawingCanvas &canvas, const Bitmap24 &source, const rImgInfo &info,
                          const ProgressFn &step)
{
    const QImage drawing = DrawImageOutput(canvas, source, info, step);
    return checked(drawing.convertToFormat(kBitmap24Format), drawing.size());
}
