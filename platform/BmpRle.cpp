/*
 * Decodes RLE8 and RLE4 bitmap data into a 24-bit picture by walking the same codes twice. The
 * first walk in DecodeBmpRle writes nothing and throws on a broken stream or an index outside the
 * palette; the second paints the picture that BlackPicture allocated in between. RleWalker holds
 * the position in the codes and in the picture, and hands each pixel to the callback it is given.
 */
#include "platform/BmpRle.h"

#include "platform/PictureError.h"

#include <cstdlib>

namespace {
// Walks the run-length codes, calling put(x, fileRow, index) for every pixel
// written; rows count from the bottom, as the file stores them.
class RleWalker {
public:
    RleWalker(const uchar *codes, qint64 size, const BmpHeader &header, const QString &name)
        : mCodes(codes), mSize(size), mWidth(header.width), mHeight(header.height),
          mFour(header.compression == BmpCompression::Rle4), mName(name)
    {
    }

    // Each walk starts over from the first code, so one walker can serve both passes. A code is
    // two bytes: a count above 0 repeats the second byte, and a count of 0 makes it an escape.
    template <typename Put> void walk(Put &&put)
    {
        mPos = 0;
        mX = 0;
        mY = 0;
        while (true) {
            if (mPos + 2 > mSize) {
                if (mY >= mHeight)
                    return; // every row ended; only the end mark is missing
                fail(PictureReason::Truncated);
            }
            const int count = mCodes[mPos];
            const int value = mCodes[mPos + 1];
            mPos += 2;
            if (count > 0)
                encodedRun(count, value, put);
            else if (!escape(value, put))
                return;
        }
    }

private:
    [[noreturn]] void fail(const char *reason) const { throw PictureReadError(mName, reason); }

    // Must come before the first put of a run: the painting callback turns x and row straight into
    // a memory address. Checking the whole run at once also means that no part of a bad run is
    // written.
    void claim(int count) const
    {
        if (mY >= mHeight || mX + count > mWidth)
            fail(PictureReason::Damaged); // the run goes past its row or the picture
    }

    // In RLE4 a byte holds two pixels, the high half first, so an encoded run alternates: count 3
    // with value 0x12 gives 1, 2, 1.
    int nibbleOrByte(int value, int i) const
    {
        if (!mFour)
            return value;
        return (i % 2 == 0) ? value >> 4 : value & 0x0F;
    }

    template <typename Put> void encodedRun(int count, int value, Put &put)
    {
        claim(count);
        for (int i = 0; i < count; ++i)
            put(mX++, mY, nibbleOrByte(value, i));
    }

    template <typename Put> void absoluteRun(int count, Put &put)
    {
        const qint64 bytes = mFour ? (count + 1) / 2 : count;
        // Literal pixels are padded to an even number of bytes, and the padding must be present
        // too: 5 pixels in RLE4 take 3 bytes, padded to 4.
        const qint64 padded = (bytes + 1) & ~qint64(1);
        if (mPos + padded > mSize)
            fail(PictureReason::Truncated);
        claim(count);
        for (int i = 0; i < count; ++i) {
            const int byte = mCodes[mPos + (mFour ? i / 2 : i)];
            put(mX++, mY, nibbleOrByte(byte, i));
        }
        mPos += padded;
    }

    void delta()
    {
        if (mPos + 2 > mSize)
            fail(PictureReason::Truncated);
        mX += mCodes[mPos];
        mY += mCodes[mPos + 1];
        mPos += 2;
        // Landing exactly on the right or top edge is allowed, since no pixel is written yet; a
        // run that follows there is refused by claim.
        if (mX > mWidth || mY > mHeight)
            fail(PictureReason::Damaged);
    }

    // Returns false at the end of the bitmap.
    template <typename Put> bool escape(int value, Put &put)
    {
        switch (value) {
        case 0:
            mX = 0;
            // Ending the last row brings mY to mHeight, which is valid and lets walk accept a
            // missing end mark. One more row end is an error.
            if (++mY > mHeight)
                fail(PictureReason::Damaged);
            return true;
        case 1: return false;
        case 2: delta(); return true;
        default: absoluteRun(value, put); return true;
        }
    }

    const uchar *mCodes;
    qint64 mSize;
    int mWidth;
    int mHeight;
    bool mFour;
    const QString &mName;
    qint64 mPos = 0;
    int mX = 0;
    int mY = 0;
};
// A black picture from zeroed memory: the system hands out large zeroed
// blocks without touching them, so a picture the runs mostly skip costs
// little.
Bitmap24 BlackPicture(int width, int height, const QString &name)
{
    // Rounded up to 4 bytes, the scan line alignment QImage requires of a buffer it is given: a
    // width of 5 takes 16 bytes.
    const qsizetype stride = (qsizetype(width) * 3 + 3) / 4 * 4;
    void *bits = std::calloc(size_t(stride) * size_t(height), 1);
    if (!bits)
        throw PictureReadError(name, PictureReason::OutOfMemory);
    // From here the image owns the block and calls std::free on it when its last copy goes.
    Bitmap24 picture(static_cast<uchar *>(bits), width, height, stride, kBitmap24Format, std::free, bits);
    // QImage keeps no buffer it refuses: free it here.
    if (picture.isNull()) {
        std::free(bits);
        throw PictureReadError(name, PictureReason::TooLarge);
    }
    return picture;
}
} // namespace

Bitmap24 DecodeBmpRle(const QByteArray &data, const BmpHeader &header, const QString &name)
{
    const auto *codes = reinterpret_cast<const uchar *>(data.constData()) + header.dataOffset;
    RleWalker walker(codes, header.dataSize, header, name);
    const size_t colours = header.palette.size();
    walker.walk([&](int, int, int index) {
        if (size_t(index) >= colours)
            throw PictureReadError(name, PictureReason::IndexOutsidePalette);
    });
    Bitmap24 picture = BlackPicture(header.width, header.height, name);
    walker.walk([&](int x, int row, int index) {
        // No index check is needed here, since the first walk saw the same codes and would have
        // thrown.
        const BmpColour &colour = header.palette[size_t(index)];
        uchar *pixel = picture.scanLine(header.height - 1 - row) + x * 3;
        pixel[0] = colour.red;
        pixel[1] = colour.green;
        pixel[2] = colour.blue;
    });
    return picture;
}
