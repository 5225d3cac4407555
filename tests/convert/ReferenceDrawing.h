#pragma once

// The picture output drawn the way the character art was first drawn, as an
// independent reference for the drawing the program makes.

#include "convert/CharStream.h"
#include "convert/ColorText.h"
#include "convert/ImageOutput.h"
#include "convert/rImgInfo.h"
#include "platform/PointSize.h"
#include "platform/Raster.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

inline QFont chosenFont(const rImgInfo &info, QFont::StyleStrategy strategy)
{
    QFont font(info.FontName);
    font.setPixelSize(PointsToScreenPixels(info.FontSize));
    font.setBold(info.Bold);
    font.setItalic(info.Italic);
    font.setStyleStrategy(strategy);
    return font;
}

inline int courierHeight(int size)
{
    QFont measure("Courier New");
    measure.setPixelSize(PointsToScreenPixels(size));
    return QFontMetrics(measure).height();
}

inline QImage blankDrawing(const QFont &font, const QString &firstRow, int rows, int pitch, QColor background)
{
    QImage drawing(QFontMetrics(font).horizontalAdvance(firstRow) + 4, rows * pitch + 4, QImage::Format_RGB32);
    drawing.fill(background);
    return drawing;
}

// What both reference drawings start from: the stream, the font, the pitch
// and the blank drawing in the background colour.
struct ReferenceDrawing {
    ReferenceDrawing(const Bitmap24 &picture, const rImgInfo &info, QFont::StyleStrategy strategy = QFont::NoAntialias)
        : w(2 * picture.width()),
          stream(BuildCharStream(picture.width(), picture.height(), info.CharMode, info.CustomChar)),
          font(chosenFont(info, strategy)), metrics(font), pitch(courierHeight(info.FontSize) + info.LineHeight),
          background(ColorToQColor(info.BGColor)),
          drawing(blankDrawing(font, stream.left(w), picture.height(), pitch, background))
    {
    }

    int w;
    QString stream;
    QFont font;
    QFontMetrics metrics;
    int pitch;
    QColor background;
    QImage drawing;
};

// The drawing made the slow way: each row W times, from its whole length
// down to its first pair, each draw in the colour of its last pixel with its
// character cells painted in the background colour.
inline QImage drawnRowByRow(const Bitmap24 &picture, const rImgInfo &info,
                            QFont::StyleStrategy strategy = QFont::NoAntialias)
{
    ReferenceDrawing ref(picture, info, strategy);
    const auto &[w, stream, font, metrics, pitch, background, drawing] = ref;
    QPainter painter(&ref.drawing);
    painter.setFont(font);
    for (int y = 0; y < picture.height(); ++y) {
        const QString row = stream.mid(w * y, w);
        for (int x = picture.width() - 1; x >= 0; --x) {
            const QString prefix = row.left(2 * x + 2);
            const int width = qRound(QFontMetricsF(font).horizontalAdvance(prefix));
            painter.fillRect(QRect(2, y * pitch, width, metrics.height()), background);
            painter.setPen(picture.pixelColor(x, y));
            painter.drawText(QPointF(2, y * pitch + metrics.ascent()), prefix);
        }
    }
    painter.end();
    return drawing.convertToFormat(kBitmap24Format);
}
