// What the font lists cost the first time, as at start-up: nothing of the
// fonts is loaded or measured yet. One iteration each, in start-up order.
#include "platform/FontLists.h"

#include <benchmark/benchmark.h>

namespace {
void BM_StartUpAllFonts(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(GetAllFonts());
}

void BM_StartUpFixedPitchFonts(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(GetFixedPitchFonts());
}

void BM_StartUpDefaultSizes(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FillFontSizes(GetAllFonts().value(0)));
}
} // namespace

BENCHMARK(BM_StartUpAllFonts)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpFixedPitchFonts)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpDefaultSizes)->Iterations(1)->Unit(benchmark::kMillisecond);
