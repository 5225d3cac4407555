/*
 * Turns pixels and their character pairs into UTF-8 page rows, opening a Font tag only where the
 * colour changes. AppendHtmlRows scans the stream once and picks the writer: FastRows puts bytes
 * straight into the page, appendRowsAsText builds each line as a QString. Both must give the same
 * markup, so a change to the tags belongs in both. The current colour carries over from row to
 * row, and the last tag is left open for the caller to close.
 */
#include "convert/HtmlRows.h"

#include "convert/ColorText.h"
#include "convert/HtmlColor.h"
#include "convert/HtmlPage.h"
#include "convert/PixelColor.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr char kOpen[] = "<Font Color=";
constexpr char kCloseOpen[] = "</font><Font Color=";
// The longest a tag can get: 19 characters of closing and opening text, 7 of colour and the final
// ">", 27 in all. Too small a figure here would let a row write past its buffer.
constexpr qsizetype kTagBytes = sizeof(kCloseOpen) - 1 + kHtmlColorMaxBytes + 1;
constexpr qsizetype kPairBytes = 6; // two characters of the basic plane, 3 bytes each

// Encodes one UTF-16 unit as one to three bytes of UTF-8: U+00E9 becomes C3 A9. A surrogate would
// come out as invalid UTF-8, so such streams must not get here.
char *putChar(char *out, char16_t c)
{
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// N counts the literal's terminating zero, which is not copied.
template<std::size_t N>
char *putText(char *out, const char (&text)[N])
{
    std::memcpy(out, text, N - 1);
    return out + N - 1;
}

// Characters of the basic plane encode one by one, so the rows are written
// as bytes directly: colours compared as values, no text per pixel.
class FastRows {
public:
    // Keeps a reference and a bare pointer, so picture and stream must outlive the object; it
    // serves for one pass, as the stream position only moves forward.
    FastRows(const Bitmap24 &picture, QStringView stream) : mPicture(picture), mStream(stream.utf16()) {}

    void append(QByteArray &page, const ProgressFn &step)
    {
        const qsizetype rowBytes = mPicture.width() * (kTagBytes + kPairBytes) + 2;
        page.reserve(page.size() + rowBytes * mPicture.height() + 64);
        for (int y = 0; y < mPicture.height(); ++y) {
            const qsizetype start = page.size();
            // Each row first gets its worst-case size, 332 bytes for 10 pixels, and is then cut
            // back to what was written. The pointer is fetched again for every row because
            // resizing may move the data.
            page.resize(start + rowBytes);
            char *end = appendRow(page.data() + start, y);
            page.resize(end - page.constData());
            if (step)
                step();
        }
    }

private:
    char *appendRow(char *out, int y)
    {
        const uchar *pixel = mPicture.constScanLine(y);
        // The end is counted in pixels, so padding bytes after them are not read as colours.
        const uchar *const rowEnd = pixel + 3 * qsizetype(mPicture.width());
        for (; pixel != rowEnd; pixel += 3) {
            const TColor rgb = PixelColor(pixel);
            // The flag is needed because the initial mLastColor, 0, is also black: without it a
            // black first pixel would get no tag.
            if (!mHaveColor || rgb != mLastColor) {
                out = mHaveColor ? putText(out, kCloseOpen) : putText(out, kOpen);
                out += WriteHtmlColor(out, rgb);
                *out++ = '>';
                mLastColor = rgb;
                mHaveColor = true;
            }
            // The OR stays below 0x80 only if both units are ASCII, so one test covers the pair.
            if ((mStream[0] | mStream[1]) < 0x80) {
                out[0] = static_cast<char>(mStream[0]);
                out[1] = static_cast<char>(mStream[1]);
                out += 2;
            } else {
                out = putChar(putChar(out, mStream[0]), mStream[1]);
            }
            mStream += 2;
        }
        *out++ = '\r';
        *out++ = '\n';
        return out;
    }

    const Bitmap24 &mPicture;
    const char16_t *mStream;
    TColor mLastColor = 0;
    bool mHaveColor = false;
};

// Surrogate pairs may be cut by a tag, so each line goes through the text
// rules and the UTF-8 encoder as a whole.
void appendRowsAsText(QByteArray &page, const Bitmap24 &picture, QStringView stream, const ProgressFn &step)
{
    QString lastColor;
    TColor lastRgb = 0;
    QString color;
    qsizetype position = 0;
    for (int y = 0; y < picture.height(); ++y) {
        QString line;
        const uchar *pixel = picture.constScanLine(y);
        for (int x = 0; x < picture.width(); ++x, pixel += 3, position += 2) {
            const TColor rgb = PixelColor(pixel);
            // The colour text is rebuilt only when the value changes, which spares a table search
            // for every pixel of a run.
            if (color.isEmpty() || rgb != lastRgb)
                color = ColorTextToHtml(ColorToString(rgb));
            lastRgb = rgb;
            line += MakeColorRun(color, stream.sliced(position, 2), lastColor);
            lastColor = color;
        }
        // Encoding the finished line lets a surrogate pair split between two pixels of one colour
        // still form one character.
        page += line.toUtf8();
        page += "\r\n";
        if (step)
            step();
    }
}

bool hasSurrogates(QStringView stream)
{
    return std::any_of(stream.begin(), stream.end(), [](QChar c) { return c.isSurrogate(); });
}
} // namespace

void AppendHtmlRows(QByteArray &page, const Bitmap24 &picture, QStringView stream, const ProgressFn &step)
{
    // These checks vanish in builds without assertions; the row writers then read three bytes per
    // pixel and two characters each without checking.
    Q_ASSERT(picture.isNull() || picture.format() == kBitmap24Format);
    Q_ASSERT(stream.size() == qsizetype(2) * picture.width() * picture.height());
    if (hasSurrogates(stream))
        appendRowsAsText(page, picture, stream, step);
    else
        FastRows(picture, stream).append(page, step);
}
