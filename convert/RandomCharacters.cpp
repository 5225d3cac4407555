#include "convert/RandomCharacters.h"

#include <QAtomicInteger>
#include <QList>
#include <chrono>

namespace {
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

// Draws count characters from the set through put(index, draw).
template <typename Put> void drawRandom(QuarterWordEngine &generator, qsizetype count, std::uint32_t size, Put put)
{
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
} // namespace

RandomCharacters::RandomCharacters() : mNow(std::chrono::high_resolution_clock::now().time_since_epoch().count())
{
    static QAtomicInteger<unsigned> objects;
    mObject = objects.fetchAndAddRelaxed(1);
}

QuarterWordEngine RandomCharacters::engine(unsigned block) const
{
    std::seed_seq seed {static_cast<unsigned>(mNow), static_cast<unsigned>(mNow >> 32), mObject, block};
    return QuarterWordEngine(seed);
}

void RandomCharacters::Draw(QChar *out, qsizetype count, QStringView set, unsigned block) const
{
    QuarterWordEngine generator = engine(block);
    drawRandom(generator, count, std::uint32_t(set.size()), [&](qsizetype i, std::uint32_t k) { out[i] = set[k]; });
}

// Each draw is a whole character of the set, one or two units long.
QString RandomCharacters::DrawWhole(qsizetype count, QStringView set) const
{
    QuarterWordEngine generator = engine(0);
    const QList<uint> characters = set.toUcs4();
    QString drawn;
    drawn.reserve(count);
    drawRandom(generator, count, std::uint32_t(characters.size()),
               [&](qsizetype, std::uint32_t k) { drawn.append(QChar::fromUcs4(char32_t(characters[k]))); });
    return drawn;
}
