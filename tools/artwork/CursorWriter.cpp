/*
 * Builds a complete cursor file in memory: directory, bitmap header, colour rows, then mask. The
 * helpers append to one little-endian stream, so their call order is the file layout. The sizes in
 * the headers are worked out beforehand and must match what putPixels and putMask write.
 */
#include "CursorWriter.h"

#include <QDataStream>
#include <QIODevice>

namespace {
void putHeader(QDataStream &out, const QImage &image, QPoint hotSpot, quint32 imageBytes)
{
    out << quint16(0) << quint16(2) << quint16(1);
    // One byte per dimension: 256 wraps to 0, which the format reads as 256; larger pictures don't
    // fit.
    out << quint8(image.width()) << quint8(image.height()) << quint8(0) << quint8(0);
    out << quint16(hotSpot.x()) << quint16(hotSpot.y()) << imageBytes << quint32(6 + 16);
}

void putBitmapInfo(QDataStream &out, const QImage &image, quint32 pixelBytes)
{
    // The height counts colour and mask rows together, so 32 becomes 64.
    out << quint32(40) << qint32(image.width()) << qint32(image.height() * 2);
    out << quint16(1) << quint16(32) << quint32(0) << pixelBytes;
    out << qint32(0) << qint32(0) << quint32(0) << quint32(0);
}

void putPixels(QDataStream &out, const QImage &image)
{
    // Rows are stored bottom first, here and in the mask.
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            out << quint8(qBlue(p)) << quint8(qGreen(p)) << quint8(qRed(p)) << quint8(qAlpha(p));
        }
    }
}

// One bit a pixel, set where the screen shows through; rows padded to 32 bits.
void putMask(QDataStream &out, const QImage &image, int maskRowBytes)
{
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(maskRowBytes, '\0');
        for (int x = 0; x < image.width(); ++x) {
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(row.constData(), row.size());
    }
}
} // namespace

QByteArray CursorFileBytes(const QImage &picture, QPoint hotSpot)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // Width 32 gives 4 bytes, 33 gives 8.
    const int maskRowBytes = ((image.width() + 31) / 32) * 4;
    const quint32 pixelBytes = quint32(image.width() * image.height() * 4 + maskRowBytes * image.height());
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    putHeader(out, image, hotSpot, 40 + pixelBytes);
    putBitmapInfo(out, image, pixelBytes);
    putPixels(out, image);
    putMask(out, image, maskRowBytes);
    return bytes;
}
