#include "convert/ImageOutput.h"

#include "convert/CharStream.h"
#include "convert/ColorText.h"
#include "convert/PairRowPainter.h"
#include "platform/GlmError.h"
#include "platform/LargeImage.h"
#include "platform/PointSize.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {
const QString kMeasureFont = QStringLiteral("Courier New");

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

// Paints scan lines in the background colour down to a frontier kept ahead
// of the rows being drawn, so each part of a large drawing is first touched
// while its row is drawn, not in one long pass before the first row.
class BackgroundAhead {
public:
    BackgroundAhead(QImage &drawing, QColor background)
        : mBits(drawing.bits()), mBytesPerLine(drawing.bytesPerLine()), mWidth(drawing.width()),
          mHeight(drawing.height()), mPixel(background.rgba())
    {
    }

    void fillTo(qint64 line)
    {
        const int to = static_cast<int>(std::min<qint64>(line, mHeight));
        for (; mFilled < to; ++mFilled) {
            auto *pixels = reinterpret_cast<QRgb *>(mBits + mFilled * mBytesPerLine);
            std::fill(pixels, pixels + mWidth, mPixel);
        }
    }

private:
    uchar *mBits;
    qsizetype mBytesPerLine;
    int mWidth;
    int mHeight;
    QRgb mPixel;
    int mFilled = 0;
};

void drawRows(QImage &drawing, const QFont &font, QColor background, const QString &stream, const Bitmap24 &picture,
              int pitch, const ProgressFn &step)
{
    BackgroundAhead fill(drawing, background);
    // No glyph reaches two font heights below its row, so a row never draws
    // past the frontier.
    const qint64 reach = pitch + 3 * qint64(QFontMetrics(font).height());
    QPainter painter(&drawing);
    PairRowPainter rows(painter, font, background);
    const std::vector<QStringView> streamRows = StreamRows(stream, picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        fill.fillTo(qint64(y) * pitch + reach);
        rows.drawRow(streamRows[std::size_t(y)].toString(), picture.constScanLine(y), 2, y * pitch);
        if (step)
            step();
    }
    fill.fillTo(drawing.height());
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
    return std::max(1, textHeight + lineHeight);
}

QSize SizeDrawImage(const QFont &font, int textHeight, const QString &stream, const Bitmap24 &picture, int lineHeight)
{
    const std::vector<QStringView> rows = StreamRows(stream, picture.width(), std::min(picture.height(), 1));
    const QString firstRow = rows.empty() ? QString() : rows.front().toString();
    return QSize(QFontMetrics(font).horizontalAdvance(firstRow) + 4,
                 picture.height() * RowPitch(textHeight, lineHeight) + 4);
}

QImage DrawImageOutput(DrawingCanvas &canvas, const Bitmap24 &source, const rImgInfo &info, const ProgressFn &step)
{
    const Bitmap24 picture = source.convertToFormat(kBitmap24Format);
    const QString stream = BuildCharStream(picture.width(), picture.height(), info.CharMode, info.CustomChar);
    const int textHeight = GetLineTextHeight(canvas.Font);
    canvas.BrushColor = info.BGColor;
    ApplyCanvasFont(canvas, info);
    const QColor background = ColorToQColor(canvas.BrushColor);
    QImage drawing = newDrawing(SizeDrawImage(canvas.Font, textHeight, stream, picture, info.LineHeight));
    drawRows(drawing, canvas.Font, background, stream, picture, RowPitch(textHeight, info.LineHeight), step);
    return drawing;
}

Bitmap24 BuildImageOutput(DrawingCanvas &canvas, const Bitmap24 &source, const rImgInfo &info, const ProgressFn &step)
{
    const QImage drawing = DrawImageOutput(canvas, source, info, step);
    return checked(drawing.convertToFormat(kBitmap24Format), drawing.size());
}
