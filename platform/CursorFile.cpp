/*
 * Reads a small icon or cursor file into memory, checks its directory header by hand and lets Qt's
 * ico reader decode the picture. ReadCursorFile takes the hot spot from the same bytes, and any
 * failure along the way gives an empty result.
 */
#include "platform/CursorFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>

namespace {
constexpr qint64 HeaderSize = 6;
constexpr qint64 EntrySize = 16;
constexpr quint16 IconType = 1;
constexpr quint16 CursorType = 2;
// Icon pictures are at most 256 x 256; no real file comes near this.
constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

// Does no bounds check: the caller must first make sure that two bytes exist at this offset.
quint16 word(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

std::optional<QByteArray> readSmallFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        return std::nullopt;
    return file.readAll();
}

// The image must not be null, because std::clamp needs an upper bound no lower than 0. In a 32 x
// 32 picture a hot spot of (40, 5) becomes (31, 5).
QPoint clampedInto(const QImage &image, QPoint point)
{
    return {std::clamp(point.x(), 0, image.width() - 1), std::clamp(point.y(), 0, image.height() - 1)};
}
} // namespace

std::optional<CursorPicture> ReadCursorFile(const QString &fileName)
{
    const auto bytes = readSmallFile(fileName);
    // Header and first entry make 22 bytes, which covers the word reads below, up to the hot spot
    // at offsets 10 and 12.
    if (!bytes || bytes->size() < HeaderSize + EntrySize)
        return std::nullopt;
    const quint16 type = word(*bytes, 2);
    if (word(*bytes, 0) != 0 || (type != IconType && type != CursorType) || word(*bytes, 4) == 0)
        return std::nullopt;

    QBuffer buffer;
    buffer.setData(*bytes);
    QImageReader reader(&buffer, "ico");
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;

    // A cursor's first entry keeps its hot spot where an icon has planes and bits.
    const QPoint hotSpot = type == CursorType ? QPoint(word(*bytes, HeaderSize + 4), word(*bytes, HeaderSize + 6))
                                              : QPoint(image.width() / 2, image.height() / 2);
    return CursorPicture {image, clampedInto(image, hotSpot)};
}
