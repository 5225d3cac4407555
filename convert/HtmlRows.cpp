/*
 * Writes the pixel rows as UTF-8 lines of coloured character pairs. The picture is cut into bands
 * of rows, and each band gets its own FastRows, which takes its starting colour from the picture
 * and not from the band before, so the joined bands read as one continuous run. All the entry
 * points end in the RowStream overload of WriteHtmlRows; AppendHtmlRows collects its result in
 * memory first.
 */
#include "convert/HtmlRows.h"

#include "convert/BandedOutput.h"
#include "convert/ByteBuffer.h"
#include "convert/ColorText.h"
#include "convert/HtmlColor.h"
#include "convert/HtmlPage.h"
#include "convert/PixelColor.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr char kOpen[] = "<Font Color=";
constexpr char kCloseOpen[] = "</font><Font Color=";
// The longest tag: 19 bytes of text, 7 of colour and the closing ">", 27 in all.
constexpr qsizetype kTagBytes = sizeof(kCloseOpen) - 1 + kHtmlColorMaxBytes + 1;
constexpr qsizetype kPairBytes = 8; // two characters, 4 bytes each at most
constexpr qsizetype kAveragePixelBytes = 24; // a photograph's

// The upper bound for one row, with a new tag at each pixel and CR LF at the end: 100 pixels need
// at most 100 * (27 + 8) + 2 = 3502 bytes.
qsizetype maxRowBytes(const Bitmap24 &picture)
{
    return picture.width() * (kTagBytes + kPairBytes) + 2;
}

// One character of the stream as UTF-8; a surrogate pair is one character.
char *putChar(char *out, const char16_t *&in)
{
    // Moves `in` on by one unit, or by two for a surrogate pair. Half a pair on its own becomes
    // U+FFFD, so the output stays valid UTF-8.
    char32_t c = *in++;
    if (QChar::isHighSurrogate(c) && QChar::isLowSurrogate(*in))
        c = QChar::surrogateToUcs4(char16_t(c), *in++);
    else if (QChar::isSurrogate(c))
        c = QChar::ReplacementCharacter;
    // The number of bytes follows the code point: U+00E9 is written as C3 A9, and U+1F600 takes
    // four bytes.
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The rows are written as bytes directly: colours compared as values, no
// text per pixel. A band of rows starts where the row before it ended: in
// that row's last colour.
class FastRows {
public:
    FastRows(const Bitmap24 &picture, QStringView band, int firstRow) : mPicture(picture), mStream(band.utf16())
    {
        // The first row of the picture has no row before it, and a picture of no width has no last
        // pixel to read.
        if (firstRow > 0 && picture.width() > 0) {
            // The last pixel of the row above: at a width of 4 it starts at byte 9.
            mLastColor = PixelColor(picture.constScanLine(firstRow - 1) + 3 * (qsizetype(picture.width()) - 1));
            mHaveColor = true;
        }
    }

    void write(ChunkedOutput &out, int firstRow, int endRow)
    {
        // appendRow does not check for space, so room for the longest possible row is asked for
        // first, and only the bytes really used are then counted.
        for (int y = firstRow; y < endRow; ++y)
            out.Advance(appendRow(out.Room(maxRowBytes(mPicture)), y));
    }

private:
    char *appendRow(char *out, int y)
    {
        const uchar *pixel = mPicture.constScanLine(y);
        const uchar *const rowEnd = pixel + 3 * qsizetype(mPicture.width());
        for (; pixel != rowEnd; pixel += 3) {
            const TColor rgb = PixelColor(pixel);
            if (!mHaveColor || rgb != mLastColor) {
                out = mHaveColor ? PutText(out, kCloseOpen) : PutText(out, kOpen);
                out += WriteHtmlColor(out, rgb);
                *out++ = '>';
                mLastColor = rgb;
                mHaveColor = true;
            }
            // The OR is below 0x80 only when both units are ASCII, and these are copied as they
            // stand. "A" with U+00E9 gives E9 and takes the slower path.
            if ((mStream[0] | mStream[1]) < 0x80) {
                out[0] = static_cast<char>(mStream[0]);
                out[1] = static_cast<char>(mStream[1]);
                out += 2;
                mStream += 2;
            } else {
                out = putChar(out, mStream);
                out = putChar(out, mStream);
            }
        }
        *out++ = '\r';
        *out++ = '\n';
        return out;
    }

    // Neither the picture nor the text behind mStream is owned; both must outlive this object.
    const Bitmap24 &mPicture;
    const char16_t *mStream;
    TColor mLastColor = 0;
    bool mHaveColor = false;
};

// Bands of about a quarter megabyte of page: small enough that the few in
// hand stay in the caches.
BandPlan bandsOf(const Bitmap24 &picture)
{
    constexpr qsizetype kBandBytes = qsizetype(1) << 18;
    const qsizetype rowBytes = kAveragePixelBytes * picture.width() + 2;
    BandPlan plan;
    plan.Rows = picture.height();
    // At 1000 pixels a row counts as 24002 bytes, so a band holds 10 rows. The lower limit gives
    // very wide pictures one row a band, and max(1, Rows) keeps the clamp range valid for a
    // picture without rows.
    plan.RowsPerBand = int(std::clamp<qsizetype>(kBandBytes / rowBytes, 1, std::max(1, plan.Rows)));
    // Never less than one row at its longest: 20000 pixels give 480002 bytes on average but 700002
    // at most.
    plan.BandBytes = std::max(plan.RowsPerBand * rowBytes, maxRowBytes(picture));
    return plan;
}
} // namespace

void WriteHtmlRows(ChunkedOutput &out, const Bitmap24 &picture, const RowStream &stream, const ProgressFn &step)
{
    Q_ASSERT(picture.isNull() || picture.format() == kBitmap24Format);
    WriteBandedRows(
        out, bandsOf(picture),
        [&](ChunkedOutput &band, int firstRow, int endRow) {
            // Declared before the FastRows because the band's view may point into it, and inside
            // the call so that no two bands share it.
            QString scratch;
            FastRows(picture, stream.Band(firstRow, endRow, scratch), firstRow).write(band, firstRow, endRow);
        },
        step);
}

void WriteHtmlRows(ChunkedOutput &out, const Bitmap24 &picture, QStringView stream, const ProgressFn &step)
{
    WriteHtmlRows(out, picture, RowStream(stream, picture.width(), picture.height()), step);
}

void AppendHtmlRows(QByteArray &page, const Bitmap24 &picture, QStringView stream, const ProgressFn &step)
{
    // The page is only touched once all rows are made, so an exception on the way leaves it as it
    // was.
    ChunkedBytes rows;
    WriteHtmlRows(rows.Output(), picture, stream, step);
    page += rows.Take();
}
