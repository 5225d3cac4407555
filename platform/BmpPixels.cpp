/*
 * Turns the uncompressed rows of a bitmap into a 24-bit picture, using the fields that
 * ReadBmpHeader took from the same data. DecodeBmpPixels first checks that the rows fit in
 * dataSize and that the masks are usable, then allocates the picture and passes each file row to a
 * RowDecoder, which picks the conversion by depth. That early length check is what lets the row
 * loops read without bounds checks of their own.
 */
#include "platform/BmpPixels.h"

#include "platform/PictureError.h"

#include <QtEndian>

#include <bit>

namespace {
// One colour channel of a 16- or 32-bit pixel, widened to 8 bits.
struct MaskChannel {
    int shift = 0;
    quint64 max = 0;

    unsigned char operator()(quint32 pixel, quint32 mask) const
    {
        if (max == 0)
            return 0;
        const quint64 value = (pixel & mask) >> shift;
        // Scales to 0..255, rounding to nearest: with a 5-bit channel max is 31, so 16 gives (16 *
        // 255 + 15) / 31 = 132 and 31 gives 255. The 64-bit type keeps the product from
        // overflowing for wide masks.
        return static_cast<unsigned char>((value * 255 + max / 2) / max);
    }
};

MaskChannel ChannelOf(quint32 mask, const QString &name)
{
    // A channel without a mask keeps max at 0 and reads as 0. Indexed and 24-bit pictures take
    // this path too, as their masks stay zero.
    if (mask == 0)
        return {};
    const int shift = std::countr_zero(mask);
    const quint64 max = quint64(mask) >> shift;
    // A run of ones plus one shares no bit with the run: 0x1F & 0x20 is 0, while 0x1D & 0x1E is
    // 0x1C and is refused.
    if ((max & (max + 1)) != 0)
        throw PictureReadError(name, PictureReason::Damaged); // the bits of a mask must be contiguous
    return {shift, max};
}

struct RowDecoder {
    const BmpHeader &header;
    const QString &name;
    std::array<MaskChannel, 3> channels;

    void indexed(const uchar *src, uchar *dst) const
    {
        const int bits = header.bitCount;
        const int perByte = 8 / bits;
        const unsigned mask = (1u << bits) - 1;
        for (int x = 0; x < header.width; ++x) {
            // The leftmost pixel sits in the highest bits: at 4 bits the shift is 4 for even x and
            // 0 for odd x.
            const int shift = 8 - bits * (x % perByte + 1);
            const unsigned index = (src[x / perByte] >> shift) & mask;
            if (index >= header.palette.size())
                throw PictureReadError(name, PictureReason::IndexOutsidePalette);
            const BmpColour &colour = header.palette[index];
            *dst++ = colour.red;
            *dst++ = colour.green;
            *dst++ = colour.blue;
        }
    }

    void bgr(const uchar *src, uchar *dst) const
    {
        for (int x = 0; x < header.width; ++x, src += 3) {
            *dst++ = src[2];
            *dst++ = src[1];
            *dst++ = src[0];
        }
    }

    void masked(const uchar *src, uchar *dst) const
    {
        const int bytes = header.bitCount / 8;
        for (int x = 0; x < header.width; ++x, src += bytes) {
            const quint32 pixel = bytes == 2 ? qFromLittleEndian<quint16>(src) : qFromLittleEndian<quint32>(src);
            for (int c = 0; c < 3; ++c)
                *dst++ = channels[c](pixel, header.masks[c]);
        }
    }

    void operator()(const uchar *src, uchar *dst) const
    {
        if (header.bitCount <= 8)
            indexed(src, dst);
        else if (header.bitCount == 24)
            bgr(src, dst);
        else
            masked(src, dst);
    }
};
} // namespace

Bitmap24 DecodeBmpPixels(const QByteArray &data, const BmpHeader &header, const QString &name)
{
    const qint64 rowBits = qint64(header.width) * header.bitCount;
    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, or 15 bytes, and take a stride
    // of 16. Two such rows need 16 + 15 = 31 bytes.
    const qint64 stride = (rowBits + 31) / 32 * 4;
    // The last row may go without its padding.
    const qint64 needed = stride * (header.height - 1) + (rowBits + 7) / 8;
    if (header.dataSize < needed)
        throw PictureReadError(name, PictureReason::Truncated);
    const RowDecoder decode {
        header,
        name,
        {ChannelOf(header.masks[0], name), ChannelOf(header.masks[1], name), ChannelOf(header.masks[2], name)}};
    Bitmap24 picture(header.width, header.height, kBitmap24Format);
    if (picture.isNull())
        throw PictureReadError(name, PictureReason::OutOfMemory);
    const auto *pixels = reinterpret_cast<const uchar *>(data.constData()) + header.dataOffset;
    for (int row = 0; row < header.height; ++row) {
        const int y = header.topDown ? row : header.height - 1 - row;
        decode(pixels + row * stride, picture.scanLine(y));
    }
    return picture;
}
