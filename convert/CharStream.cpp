#include "convert/CharStream.h"

#include "convert/CharSets.h"
#include "convert/QuarterWordEngine.h"

#include <QAtomicInteger>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>

namespace {
bool hasSurrogates(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
}

// Fills out with text repeated, cut to out's length.
void fillRepeated(QChar *out, qsizetype count, QStringView text)
{
    if (text.isEmpty()) {
        std::fill(out, out + count, QChar(u' '));
        return;
    }
    const qsizetype first = std::min(count, text.size());
    std::memcpy(out, text.data(), first * sizeof(QChar));
    // Copy what is already there, doubling the run each time.
    for (qsizetype done = first; done < count;) {
        const qsizetype chunk = std::min(done, count - done);
        std::memcpy(out + done, out, chunk * sizeof(QChar));
        done += chunk;
    }
}

// UTF-16 units of the first count code points of text.
qsizetype unitsOfCodePoints(QStringView text, qsizetype count)
{
    qsizetype units = 0;
    for (; count > 0 && units < text.size(); --count) {
        const bool pair = text[units].isHighSurrogate() && units + 1 < text.size() && text[units + 1].isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return units;
}

// Text repeated and cut to count code points; a character beyond U+FFFF
// (two UTF-16 units) stays whole and counts once.
QString repeatedCodePoints(QStringView text, qsizetype count)
{
    const qsizetype length = text.toUcs4().size();
    const qsizetype units = (count / length) * text.size() + unitsOfCodePoints(text, count % length);
    QString stream(units, Qt::Uninitialized);
    fillRepeated(stream.data(), units, text);
    return stream;
}

// A uniform draw from 0 to n - 1 out of `bits` random bits, by multiply and
// shift, rejecting the few values that would favour some results: exact, and
// no division per draw.
template <int bits, typename Draw> std::uint32_t uniformBelow(Draw draw, std::uint32_t n)
{
    constexpr std::uint64_t range = std::uint64_t(1) << bits;
    std::uint64_t product = std::uint64_t(draw()) * n;
    if (product % range < n) {
        const std::uint64_t threshold = (range - n) % n;
        while (product % range < threshold)
            product = std::uint64_t(draw()) * n;
    }
    return std::uint32_t(product >> bits);
}

// Draws count characters from the set into out, or through put one by one.
template <typename Put> void drawRandom(qsizetype count, std::uint32_t size, Put put)
{
    // Seeded from the clock, and from a count of calls so that two streams
    // built within one clock tick still differ.
    static QAtomicInteger<unsigned> calls;
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seed {static_cast<unsigned>(now), static_cast<unsigned>(now >> 32),
                        static_cast<unsigned>(calls.fetchAndAddRelaxed(1))};
    QuarterWordEngine generator(seed);
    if (size <= 0x10000u) {
        const auto draw = [&generator] { return generator.Next16(); };
        for (qsizetype i = 0; i < count; ++i)
            put(i, uniformBelow<16>(draw, size));
    } else {
        const auto draw = [&generator] { return generator.Next32(); };
        for (qsizetype i = 0; i < count; ++i)
            put(i, uniformBelow<32>(draw, size));
    }
}

QString randomStream(qsizetype count, QStringView set)
{
    if (!hasSurrogates(set)) {
        QString stream(count, Qt::Uninitialized);
        QChar *out = stream.data();
        drawRandom(count, std::uint32_t(set.size()), [&](qsizetype i, std::uint32_t k) { out[i] = set[k]; });
        return stream;
    }
    // Each draw is a whole character of the set, one or two units long.
    const QList<uint> characters = set.toUcs4();
    QString stream;
    stream.reserve(count);
    drawRandom(count, std::uint32_t(characters.size()),
               [&](qsizetype, std::uint32_t k) { stream.append(QChar::fromUcs4(char32_t(characters[k]))); });
    return stream;
}
} // namespace

QStringView CharSetOfMode(TextMode mode)
{
    switch (mode) {
    case TextMode::RandomChar: return kCharSetRandom;
    case TextMode::CapitalLetters: return kCharSetCapitals;
    case TextMode::SmallLetters: return kCharSetSmall;
    case TextMode::Numeric: return kCharSetDigits;
    case TextMode::CustomText:
    case TextMode::ZeroAndOne: break;
    }
    return {};
}

QString BuildCharStream(int width, int height, TextMode mode, const QString &customChar)
{
    if (width <= 0 || height <= 0)
        return {};
    const qsizetype count = qsizetype(2) * width * height;
    if (mode == TextMode::ZeroAndOne)
        return repeatedCodePoints(u"01", count);
    if (mode == TextMode::CustomText)
        return repeatedCodePoints(customChar.isEmpty() ? QStringView(u" ") : QStringView(customChar), count);
    // The set normally stands in the custom text already (LoadCharSet).
    return randomStream(count, customChar.isEmpty() ? CharSetOfMode(mode) : QStringView(customChar));
}

std::vector<QStringView> StreamRows(QStringView stream, int width, int height)
{
    std::vector<QStringView> rows;
    if (height <= 0)
        return rows;
    rows.reserve(std::size_t(height));
    const qsizetype rowLength = qsizetype(2) * std::max(width, 0);
    if (stream.size() == rowLength * height) {
        for (int y = 0; y < height; ++y)
            rows.push_back(stream.sliced(rowLength * y, rowLength));
        return rows;
    }
    qsizetype start = 0;
    for (int y = 0; y < height; ++y) {
        const qsizetype units = unitsOfCodePoints(stream.sliced(start), rowLength);
        rows.push_back(stream.sliced(start, units));
        start += units;
    }
    return rows;
}

void LoadCharSet(rImgInfo &info)
{
    const QStringView set = CharSetOfMode(info.CharMode);
    if (!set.isEmpty())
        info.CustomChar = set.toString();
}
