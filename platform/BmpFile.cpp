#include "platform/BmpFile.h"

#include "platform/BmpHeader.h"
#include "platform/BmpPixels.h"
#include "platform/BmpRle.h"
#include "platform/PictureError.h"
#include "platform/PictureFileBytes.h"

#include <QtEndian>
#include <algorithm>
#include <deque>
#include <future>
#include <vector>

namespace {
constexpr int kHeadersSize = 14 + 40;
// Rows are written a megabyte at a time, bottom row first.
constexpr qint64 kPieceBytes = qint64(1) << 20;
constexpr int kPiecesAhead = 4;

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

// Row y as a bitmap file holds it: blue, green, red a pixel.
void PutBgrRow(const QImage &rows, int y, uchar *dst)
{
    const int width = rows.width();
    if (rows.format() == QImage::Format_RGB32) {
        const auto *src = reinterpret_cast<const QRgb *>(rows.constScanLine(y));
        for (int x = 0; x < width; ++x, dst += 3) {
            dst[0] = uchar(qBlue(src[x]));
            dst[1] = uchar(qGreen(src[x]));
            dst[2] = uchar(qRed(src[x]));
        }
        return;
    }
    const uchar *src = rows.constScanLine(y);
    for (int x = 0; x < width; ++x, src += 3, dst += 3) {
        dst[0] = src[2];
        dst[1] = src[1];
        dst[2] = src[0];
    }
}

// File rows [first, first + count) in BGR order, the bottom image row first.
void PutPiece(const QImage &rows, qint64 stride, int first, int count, QByteArray &piece)
{
    auto *bytes = reinterpret_cast<uchar *>(piece.data());
    for (int i = 0; i < count; ++i)
        PutBgrRow(rows, rows.height() - 1 - (first + i), bytes + i * stride);
}

// The pieces are made on other threads a few ahead of the one being written,
// each into a buffer of its own that is used again once written.
void WriteRowsBottomUp(const QImage &rows, qint64 stride, const PictureFileSink &write)
{
    const int height = rows.height();
    const int perPiece = int(std::clamp<qint64>(kPieceBytes / stride, 1, height));
    const int pieces = height / perPiece + (height % perPiece != 0);
    const int ahead = std::min(pieces, kPiecesAhead);
    std::vector<QByteArray> buffers(std::size_t(ahead), QByteArray(perPiece * stride, '\0')); // padding stays 0
    const auto count = [&](int piece) { return std::min(perPiece, height - piece * perPiece); };
    const auto make = [&](int piece) {
        return std::async(std::launch::async, [&, piece] {
            PutPiece(rows, stride, piece * perPiece, count(piece), buffers[std::size_t(piece % ahead)]);
        });
    };
    std::deque<std::future<void>> made; // waited for before the buffers go
    for (int piece = 0; piece < ahead; ++piece)
        made.push_back(make(piece));
    for (int piece = 0; piece < pieces; ++piece) {
        made.front().get();
        made.pop_front();
        write(QByteArrayView(buffers[std::size_t(piece % ahead)]).first(count(piece) * stride));
        if (piece + ahead < pieces)
            made.push_back(make(piece + ahead));
    }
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
    // 32-bit rows are read as they are: a large drawing is not copied first.
    const QImage rows = picture.format() == QImage::Format_RGB32 ? QImage(picture)
                                                                 : picture.convertToFormat(kBitmap24Format);
    const int width = rows.width();
    const int height = rows.height();
    const qint64 stride = (qint64(width) * 3 + 3) / 4 * 4;
    if (kHeadersSize + stride * height > 0xFFFFFFFFLL)
        throw PictureWriteError(path, QStringLiteral("the picture is too large for a bitmap file"));
    WritePictureFileInPieces(path, [&](const PictureFileSink &write) {
        write(BmpHeaders(width, height, stride * height));
        WriteRowsBottomUp(rows, stride, write);
    });
}
