#include "convert/RtfColorTable.h"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace {
constexpr int kDigitBits = 8;
constexpr std::size_t kBuckets = std::size_t(1) << kDigitBits;

// Each key holds a colour in its high half and a run's place in its low
// half. Sorted by colour, stably, so the runs of one colour stay in order;
// the counts of every digit are taken in one pass.
void sortByColor(std::vector<std::uint64_t> &keys, int colorBits)
{
    const int digits = (colorBits + kDigitBits - 1) / kDigitBits;
    std::vector<std::array<std::size_t, kBuckets>> counts(std::size_t(digits), std::array<std::size_t, kBuckets> {});
    for (const std::uint64_t key : keys) {
        for (int d = 0; d < digits; ++d)
            ++counts[std::size_t(d)][(key >> (32 + kDigitBits * d)) & (kBuckets - 1)];
    }
    std::vector<std::uint64_t> sorted(keys.size());
    for (int d = 0; d < digits; ++d) {
        std::array<std::size_t, kBuckets> &starts = counts[std::size_t(d)];
        std::size_t start = 0;
        for (std::size_t &count : starts)
            start += std::exchange(count, start);
        const int shift = 32 + kDigitBits * d;
        for (const std::uint64_t key : keys)
            sorted[starts[(key >> shift) & (kBuckets - 1)]++] = key;
        keys.swap(sorted);
    }
}

bool startsGroup(const std::vector<std::uint64_t> &keys, std::size_t g)
{
    return g == 0 || (keys[g] >> 32) != (keys[g - 1] >> 32);
}
} // namespace

std::vector<TColor> NumberRtfColors(std::vector<RtfRun> &runs)
{
    std::vector<TColor> table;
    if (runs.empty())
        return table;
    TColor used = 0;
    std::vector<std::uint64_t> keys(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        used |= runs[i].Color;
        keys[i] = std::uint64_t(runs[i].Color) << 32 | i;
    }
    sortByColor(keys, std::bit_width(used));

    // A colour's first run is the first of its group; numbering those in
    // text order numbers the colours by first use. The numbers are spread
    // to the runs through a small array (-1 marks a first run), which stays
    // in the cache where the runs themselves would not.
    std::vector<std::int32_t> numbers(runs.size(), 0);
    for (std::size_t g = 0; g < keys.size(); ++g) {
        if (startsGroup(keys, g))
            numbers[std::uint32_t(keys[g])] = -1;
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (numbers[i] < 0) {
            table.push_back(runs[i].Color);
            numbers[i] = std::int32_t(table.size());
        }
    }
    std::int32_t number = 0;
    for (std::size_t g = 0; g < keys.size(); ++g) {
        const std::uint32_t run = std::uint32_t(keys[g]);
        if (startsGroup(keys, g))
            number = numbers[run];
        else
            numbers[run] = number;
    }
    for (std::size_t i = 0; i < runs.size(); ++i)
        runs[i].ColorIndex = numbers[i];
    return table;
}
