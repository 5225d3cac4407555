#include "platform/BmpFile.h"

#include "platform/BmpHeader.h"
#include "platform/BmpPixels.h"
#include "platform/BmpRle.h"
#include "platform/PictureError.h"
#include "platform/PictureFileBytes.h"

#include <QtEndian>

namespace {
constexpr int kHeadersSize = 14 + 40;

void PutLe16(uchar *at, quint16 value)
{
    qToLittleEndian(value, at);
}
void PutLe32(uchar *at, quint32 value)
{
    qToLittleEndian(value, at);
}

QByteArray BmpHeaders(int width, int height, qint64 imageSize)
{
    QByteArray headers(kHeadersSize, '\0');
    auto *h = reinterpret_cast<uchar *>(headers.data());
    h[0] = 'B';
    h[1] = 'M';
    PutLe32(h + 2, quint32(kHeadersSize + imageSize));
    PutLe32(h + 10, kHeadersSize);
    PutLe32(h + 14, 40);
    PutLe32(h + 18, quint32(width));
    PutLe32(h + 22, quint32(height));
    PutLe16(h + 26, 1);  // planes
    PutLe16(h + 28, 24); // bits a pixel
    PutLe32(h + 34, quint32(imageSize));
    return headers;
}
} // namespace

Bitmap24 ReadBmpData(const QByteArray &data, const QString &nameForMessages)
{
    const BmpHeader header = ReadBmpHeader(data, nameForMessages);
    if (header.runLength())
        return DecodeBmpRle(data, header, nameForMessages);
    return DecodeBmpPixels(data, header, nameForMessages);
}

Bitmap24 ReadBmpFile(const QString &path)
{
    return ReadBmpData(ReadPictureFileBytes(path), path);
}

void WriteBmpFile(const Bitmap24 &picture, const QString &path)
{
    if (picture.isNull())
        throw PictureWriteError(path, PictureReason::EmptyPicture);
    const Bitmap24 rgb = picture.convertToFormat(kBitmap24Format);
    const int width = rgb.width();
    const int height = rgb.height();
    const qint64 stride = (qint64(width) * 3 + 3) / 4 * 4;
    if (kHeadersSize + stride * height > 0xFFFFFFFFLL)
        throw PictureWriteError(path, QStringLiteral("the picture is too large for a bitmap file"));
    QByteArray file = BmpHeaders(width, height, stride * height);
    file.resize(kHeadersSize + stride * height, '\0');
    auto *rows = reinterpret_cast<uchar *>(file.data()) + kHeadersSize;
    for (int y = 0; y < height; ++y) {
        const uchar *src = rgb.constScanLine(y);
        uchar *dst = rows + qint64(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x, src += 3, dst += 3) {
            dst[0] = src[2];
            dst[1] = src[1];
            dst[2] = src[0];
        }
    }
    WritePictureFileBytes(path, file);
}
