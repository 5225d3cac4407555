// The font lists on the machine's fonts, then with every X11 bitmap font of
// the machine added, as start-up and each format switch build them.
#include "platform/FontLists.h"

#include <QDir>
#include <QFontDatabase>
#include <benchmark/benchmark.h>

namespace {
void setFamilies(benchmark::State &state)
{
    state.counters["families"] = double(QFontDatabase::families().size());
}

void BM_GetAllFonts(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(GetAllFonts());
    setFamilies(state);
}

void BM_GetFixedPitchFonts(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(GetFixedPitchFonts());
    setFamilies(state);
}

void BM_FillFontSizesScalable(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FillFontSizes("Liberation Sans"));
}

// Once for the whole run: the plain benchmarks above run before these.
void addBitmapFonts()
{
    static bool added = false;
    if (added)
        return;
    added = true;
    const QDir misc(QStringLiteral("/usr/share/fonts/X11/misc"));
    for (const QString &name : misc.entryList({QStringLiteral("*.pcf.gz")}))
        QFontDatabase::addApplicationFont(misc.filePath(name));
}

void BM_GetAllFontsWithBitmapFonts(benchmark::State &state)
{
    addBitmapFonts();
    BM_GetAllFonts(state);
}

void BM_GetFixedPitchFontsWithBitmapFonts(benchmark::State &state)
{
    addBitmapFonts();
    BM_GetFixedPitchFonts(state);
}

void BM_FillFontSizesBitmap(benchmark::State &state)
{
    addBitmapFonts();
    for (auto _ : state)
        benchmark::DoNotOptimize(FillFontSizes("Fixed"));
}
} // namespace

BENCHMARK(BM_GetAllFonts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetFixedPitchFonts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillFontSizesScalable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetAllFontsWithBitmapFonts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetFixedPitchFontsWithBitmapFonts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillFontSizesBitmap)->Unit(benchmark::kMicrosecond);
