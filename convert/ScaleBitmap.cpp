#include "convert/ScaleBitmap.h"

#include "platform/GlmError.h"
#include "platform/PictureError.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Along one axis the source has S pixels and the result D <= S. Measured in
// units of 1/(S*D) of the axis, source pixel j covers [j*D, (j+1)*D) and
// result pixel i covers [i*S, (i+1)*S), so every overlap is a whole number
// and the weights of one result pixel add up to S exactly.
struct Span {
    // first and last are inclusive source indexes; the pixels strictly between them weigh
    // innerWeight each.
    int first = 0;
    int last = 0;
    quint64 firstWeight = 0;
    quint64 lastWeight = 0;
    quint64 innerWeight = 0;
};

std::vector<Span> Spans(int sourceLength, int length)
{
    const quint64 s = quint64(sourceLength);
    const quint64 d = quint64(length);
    std::vector<Span> spans(static_cast<size_t>(length));
    for (quint64 i = 0; i < d; ++i) {
        const quint64 begin = i * s;
        const quint64 end = begin + s;
        Span &span = spans[size_t(i)];
        span.first = int(begin / d);
        // end is exclusive, so end - 1 is the last unit covered. Scaling 5 to 2, result pixel 0
        // covers units 0 to 5: source pixels 0, 1 and 2 weigh 2, 2 and 1, together 5.
        span.last = int((end - 1) / d);
        span.firstWeight = std::min((quint64(span.first) + 1) * d, end) - begin;
        span.lastWeight = end - std::max(quint64(span.last) * d, begin);
        span.innerWeight = d;
    }
    return spans;
}

// One source row reduced to the result's width: weighed sums of each channel.
void ShrinkRow(const uchar *src, const std::vector<Span> &spans, quint64 *sums)
{
    for (const Span &span : spans) {
        const uchar *first = src + span.first * 3;
        const uchar *last = src + span.last * 3;
        for (int c = 0; c < 3; ++c) {
            // One source pixel holds the whole span, and its firstWeight is already the full S;
            // adding the last pixel would count it twice.
            if (span.first == span.last) {
                sums[c] = first[c] * span.firstWeight;
                continue;
            }
            quint64 inner = 0;
            for (const uchar *p = first + 3 + c; p < last; p += 3)
                inner += *p;
            sums[c] = first[c] * span.firstWeight + inner * span.innerWeight + last[c] * span.lastWeight;
        }
        sums += 3;
    }
}

quint64 RowWeight(const Span &span, int row)
{
    if (row == span.first)
        return span.firstWeight;
    return row == span.last ? span.lastWeight : span.innerWeight;
}

Bitmap24 AreaAverage(const Bitmap24 &source, int width, int height)
{
    const std::vector<Span> columns = Spans(source.width(), width);
    const std::vector<Span> rows = Spans(source.height(), height);
    const quint64 divisor = quint64(source.width()) * quint64(source.height());
    Bitmap24 result(width, height, kBitmap24Format);
    if (result.isNull())
        throw GlmError(QStringLiteral("There is not enough memory to scale the picture."));
    std::vector<quint64> rowSums(size_t(width) * 3);
    std::vector<quint64> totals(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        std::fill(totals.begin(), totals.end(), 0);
        for (int row = rows[size_t(y)].first; row <= rows[size_t(y)].last; ++row) {
            ShrinkRow(source.constScanLine(row), columns, rowSums.data());
            const quint64 weight = RowWeight(rows[size_t(y)], row);
            for (size_t i = 0; i < totals.size(); ++i)
                totals[i] += rowSums[i] * weight;
        }
        uchar *dst = result.scanLine(y);
        // The weights add up to the source's width times its height; adding half of that rounds to
        // nearest, and the result cannot pass 255.
        for (size_t i = 0; i < totals.size(); ++i)
            dst[i] = uchar((totals[i] + divisor / 2) / divisor);
    }
    return result;
}
} // namespace

Bitmap24 ScaleBitmap(const Bitmap24 &source, double factor)
{
    if (source.isNull() || !(factor > 0))
        return Bitmap24();
    // Plain double products, truncated: 300 * (100.0 / 300) is exactly 100.
    const double width = std::trunc(source.width() * factor);
    const double height = std::trunc(source.height() * factor);
    if (width < 1 || height < 1) {
        // One side may still be long: its rows (or columns) stay, empty.
        if (std::max(width, height) > double(kMaxPicturePixels))
            throw GlmError(QStringLiteral("The scaled picture would be too large."));
        return Bitmap24::WithoutPixels(int(width), int(height));
    }
    if (width * height > double(kMaxPicturePixels))
        throw GlmError(QStringLiteral("The scaled picture would be too large."));
    const Bitmap24 rgb = source.convertToFormat(kBitmap24Format);
    const int w = int(width);
    const int h = int(height);
    if (w == rgb.width() && h == rgb.height())
        return rgb.copy();
    if (w <= rgb.width() && h <= rgb.height())
        return AreaAverage(rgb, w, h);
    const Bitmap24 enlarged = rgb.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (enlarged.isNull())
        throw GlmError(QStringLiteral("There is not enough memory to scale the picture."));
    return enlarged.convertToFormat(kBitmap24Format);
}
