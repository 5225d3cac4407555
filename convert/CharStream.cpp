#include "convert/CharStream.h"

#include "convert/CharSets.h"
#include "convert/QuarterWordEngine.h"

#include <QAtomicInteger>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>

namespace {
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

void fillRandom(QChar *out, qsizetype count, QStringView set)
{
    // Seeded from the clock, and from a count of calls so that two streams
    // built within one clock tick still differ.
    static QAtomicInteger<unsigned> calls;
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seed { static_cast<unsigned>(now), static_cast<unsigned>(now >> 32),
                         static_cast<unsigned>(calls.fetchAndAddRelaxed(1)) };
    QuarterWordEngine generator(seed);
    const auto size = static_cast<std::uint32_t>(set.size());
    if (size <= 0x10000u) {
        const auto draw = [&generator] { return generator.Next16(); };
        for (qsizetype i = 0; i < count; ++i)
            out[i] = set[uniformBelow<16>(draw, size)];
    } else {
        const auto draw = [&generator] { return generator.Next32(); };
        for (qsizetype i = 0; i < count; ++i)
            out[i] = set[uniformBelow<32>(draw, size)];
    }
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
    QString stream(count, Qt::Uninitialized);
    QChar *out = stream.data();
    if (mode == TextMode::ZeroAndOne) {
        fillRepeated(out, count, u"01");
    } else if (mode == TextMode::CustomText) {
        fillRepeated(out, count, customChar);
    } else {
        // The set normally stands in the custom text already (LoadCharSet).
        const QStringView set = customChar.isEmpty() ? CharSetOfMode(mode) : QStringView(customChar);
        fillRandom(out, count, set);
    }
    return stream;
}

void LoadCharSet(rImgInfo &info)
{
    const QStringView set = CharSetOfMode(info.CharMode);
    if (!set.isEmpty())
        info.CustomChar = set.toString();
}
