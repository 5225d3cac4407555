// The text-art renderer at 72 points: a 10-letter word and a 255-letter word
// (the longest "Follow" draws) in every effect.
#include "textart/TTextToArt.h"

#include <QFontDatabase>
#include <benchmark/benchmark.h>

namespace {
QString BenchFace()
{
    // The static initialiser registers the font file once per process, on the first call; later
    // runs of the benchmark reuse the family name.
    static const QString face = [] {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"));
        // A negative id means the file could not be loaded; the family is then asked for by name.
        return id >= 0 ? QFontDatabase::applicationFontFamilies(id).value(0) : QStringLiteral("Liberation Sans");
    }();
    return face;
}

QString Word(int letters)
{
    const QString pangram = QStringLiteral("Sphinx of black quartz, judge my vow! ");
    QString word;
    // Whole copies of 38 characters are added and the surplus cut: 255 letters take seven copies,
    // 266 characters, while 10 letters use part of one.
    while (word.size() < letters)
        word += pangram;
    return word.left(letters);
}

void RenderWord(benchmark::State &state)
{
    rTextInfo info;
    info.Source = Word(static_cast<int>(state.range(0)));
    info.ForeGround = "@";
    info.BackGround = "I";
    info.FontName = BenchFace();
    info.FontSize = 72;
    info.Effect = static_cast<std::uint8_t>(state.range(1));
    info.Constrain = true;
    for (auto _ : state) {
        // Built anew in each pass, so construction is part of the measured time.
        TTextToArt art(nullptr);
        art.SetPTextInfo(info);
        benchmark::DoNotOptimize(art.OutPut().size());
    }
}
BENCHMARK(RenderWord)
    ->ArgNames({"letters", "effect"})
    ->ArgsProduct({{10, 255}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond);
} // namespace
