/*
 * Parses the headers of a Windows or OS/2 bitmap held in memory into a BmpHeader, and throws
 * PictureReadError where they contradict each other or the file. ReadBmpHeader chooses the layout
 * by the header's own size field, then runs the steps in a fixed order: size, depth and
 * compression, then masks, palette and data extent, since the later steps rely on fields the
 * earlier ones set. The steps read through Reader, which checks a range before it gives out a
 * pointer.
 */
#include "platform/BmpHeader.h"

#include "platform/PictureError.h"

#include <QtEndian>

#include <algorithm>

namespace {
constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kCoreHeaderSize = 12;
constexpr qint64 kInfoHeaderSize = 40;
constexpr qint64 kOs2InfoHeaderSize = 64; // OS/2 2.x: the info header's fields and 24 more bytes

struct Reader {
    const QByteArray &data;
    const QString &name;

    // Offset and length are 64-bit, so adding a 32-bit offset taken from the file cannot overflow.
    // A range that ends exactly at the file's size is accepted.
    const uchar *at(qint64 offset, qint64 length) const
    {
        if (offset < 0 || length < 0 || offset + length > data.size())
            throw PictureReadError(name, PictureReason::Truncated);
        return reinterpret_cast<const uchar *>(data.constData()) + offset;
    }
    quint16 u16(qint64 offset) const { return qFromLittleEndian<quint16>(at(offset, 2)); }
    quint32 u32(qint64 offset) const { return qFromLittleEndian<quint32>(at(offset, 4)); }
    qint32 i32(qint64 offset) const { return qFromLittleEndian<qint32>(at(offset, 4)); }
    [[noreturn]] void fail(const QString &reason) const { throw PictureReadError(name, reason); }
};

bool IsInfoHeaderSize(quint32 size)
{
    // BITMAPINFOHEADER, its V2 and V3 extensions, BITMAPV4HEADER, BITMAPV5HEADER.
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// The core header has unsigned 16-bit dimensions and no compression field, so topDown and
// compression keep their defaults: bottom-up and Rgb.
void ReadCoreHeader(const Reader &in, BmpHeader &header)
{
    header.width = in.u16(kFileHeaderSize + 4);
    header.height = in.u16(kFileHeaderSize + 6);
    header.bitCount = in.u16(kFileHeaderSize + 10);
    const int bits = header.bitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24)
        in.fail(QStringLiteral("its colour depth of %1 bits is not supported").arg(bits));
    CheckPictureSize(header.width, header.height, in.name);
}

BmpCompression CompressionOf(const Reader &in, quint32 code, int bits, bool os2)
{
    // OS/2 numbers its Huffman and 24-bit run-length codings 3 and 4.
    if (os2 && code >= 3)
        in.fail(QStringLiteral("its compression (%1) is not supported").arg(code));
    switch (code) {
    case 0:
        if (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32)
            return BmpCompression::Rgb;
        in.fail(QStringLiteral("its colour depth of %1 bits is not supported").arg(bits));
    case 1:
        if (bits == 8)
            return BmpCompression::Rle8;
        break;
    case 2:
        if (bits == 4)
            return BmpCompression::Rle4;
        break;
    case 3:
        if (bits == 16 || bits == 32)
            return BmpCompression::BitFields;
        break;
    default: in.fail(QStringLiteral("its compression (%1) is not supported").arg(code));
    }
    // The breaks above lead here: a known compression with a depth it does not go with, such as
    // code 1 with 4 bits.
    in.fail(PictureReason::Damaged);
}

void ReadInfoHeader(const Reader &in, BmpHeader &header, bool os2)
{
    // Kept in 64 bits so that negating the lowest 32-bit height, -2147483648, does not overflow. A
    // negative height marks rows stored from the top down.
    const qint64 width = in.i32(kFileHeaderSize + 4);
    const qint64 height = in.i32(kFileHeaderSize + 8);
    header.bitCount = in.u16(kFileHeaderSize + 14);
    header.compression = CompressionOf(in, in.u32(kFileHeaderSize + 16), header.bitCount, os2);
    header.topDown = height < 0;
    CheckPictureSize(width, header.topDown ? -height : height, in.name);
    header.width = int(width);
    header.height = int(header.topDown ? -height : height);
    if (header.runLength() && header.topDown)
        in.fail(PictureReason::Damaged); // Windows never stores compressed rows top-down
}

void ReadMasks(const Reader &in, BmpHeader &header)
{
    if (header.compression == BmpCompression::BitFields) {
        // Right after the plain info header: there the masks follow it, later
        // headers hold them at the same place.
        const qint64 offset = kFileHeaderSize + kInfoHeaderSize;
        header.masks = {in.u32(offset), in.u32(offset + 4), in.u32(offset + 8)};
    } else if (header.bitCount == 16) {
        // Plain 16-bit pixels are 5-5-5: red in bits 10 to 14, green in 5 to 9, blue in 0 to 4.
        // The top bit is unused.
        header.masks = {0x7C00, 0x03E0, 0x001F};
    } else if (header.bitCount == 32) {
        header.masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
    }
}

// Where an OS/2 file gives no count, it follows from the gap before the pixels: at 8 bits, with
// 3-byte entries from offset 26 and pixels at 56, that is (56 - 26) / 3 = 10 colours. The palette
// may therefore be shorter than the depth allows, and the decoders must check each index against
// its size.
void ReadPalette(const Reader &in, qint64 offset, qint64 entrySize, qint64 used, bool os2, BmpHeader &header)
{
    if (header.bitCount > 8)
        return;
    const qint64 full = qint64(1) << header.bitCount;
    // A count of 0 stands for the full palette, and a larger one is cut to it: 300 colours at 4
    // bits become 16.
    qint64 count = (used == 0 || used > full) ? full : used;
    // OS/2 files may keep fewer colours than the depth allows without saying
    // so: the palette is what lies before the pixels.
    if (os2 && used == 0)
        count = std::clamp<qint64>((header.dataOffset - offset) / entrySize, 0, full);
    if (offset + count * entrySize > header.dataOffset)
        in.fail(PictureReason::Damaged); // the palette would run into the pixels
    const uchar *entries = in.at(offset, count * entrySize);
    header.palette.resize(size_t(count));
    for (qint64 i = 0; i < count; ++i) {
        const uchar *entry = entries + i * entrySize;
        // Entries are stored blue, green, red; the fourth byte of a 4-byte entry is skipped.
        header.palette[size_t(i)] = BmpColour {entry[2], entry[1], entry[0]};
    }
}

void ReadDataExtent(const Reader &in, quint32 sizeImage, BmpHeader &header)
{
    const qint64 available = in.data.size() - header.dataOffset;
    if (available <= 0)
        in.fail(PictureReason::Truncated);
    header.dataSize = available;
    // Run-length data may state its length, with 0 for not stated: 600 stated with 1000 bytes left
    // gives a dataSize of 600. For uncompressed rows the field is ignored, and DecodeBmpPixels
    // works out the length they need.
    if (header.runLength() && sizeImage != 0) {
        if (sizeImage > available)
            in.fail(PictureReason::Truncated);
        header.dataSize = sizeImage;
    }
}
} // namespace

BmpHeader ReadBmpHeader(const QByteArray &data, const QString &name)
{
    const Reader in {data, name};
    if (data.isEmpty())
        in.fail(PictureReason::Empty);
    if (data.size() < 2 || data[0] != 'B' || data[1] != 'M')
        in.fail(QStringLiteral("the file is not a Windows bitmap"));
    BmpHeader header;
    header.dataOffset = in.u32(10);
    const quint32 headerSize = in.u32(kFileHeaderSize);
    quint32 sizeImage = 0;
    qint64 used = 0;
    if (headerSize == kCoreHeaderSize) {
        ReadCoreHeader(in, header);
    } else if (IsInfoHeaderSize(headerSize) || headerSize == kOs2InfoHeaderSize) {
        // Called for its range check alone, so a header cut short fails before its fields are
        // interpreted.
        in.at(kFileHeaderSize, headerSize);
        ReadInfoHeader(in, header, headerSize == kOs2InfoHeaderSize);
        sizeImage = in.u32(kFileHeaderSize + 20);
        used = in.u32(kFileHeaderSize + 32);
        ReadMasks(in, header);
    } else {
        in.fail(QStringLiteral("its header of %1 bytes is not supported").arg(headerSize));
    }
    // With the 40-byte header the masks are 12 extra bytes between header and palette, so the
    // pixels start at 14 + 40 + 12 = 66 at the earliest. The longer headers already count the
    // masks in their own size.
    const qint64 masksSize =
        (headerSize == kInfoHeaderSize && header.compression == BmpCompression::BitFields) ? 12 : 0;
    if (header.dataOffset < kFileHeaderSize + headerSize + masksSize)
        in.fail(PictureReason::Damaged);
    const qint64 entrySize = headerSize == kCoreHeaderSize ? 3 : 4;
    const bool os2 = headerSize == kCoreHeaderSize || headerSize == kOs2InfoHeaderSize;
    ReadPalette(in, kFileHeaderSize + headerSize + masksSize, entrySize, used, os2, header);
    ReadDataExtent(in, sizeImage, header);
    return header;
}
