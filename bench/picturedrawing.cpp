// The picture page's drawing as the Visual Editor makes it (32 bits, never
// converted), for a colourful 200 x 150 and 1000 x 750 picture: the larger
// has 25 times the pixels and should cost about 25 times as much. The slabs
// are drawn on the thread pool, so the times are wall-clock; "OneSlab" draws
// the larger picture on one thread, for comparison.
#include "bench/support/BenchOptions.h"
#include "bench/support/ColourfulPicture.h"
#include "convert/CharStream.h"
#include "convert/ImageOutput.h"

#include <benchmark/benchmark.h>

namespace {
void DrawInSlabs(benchmark::State &state, int slabLines)
{
    const Bitmap24 picture = ColourfulPicture(state.range(0), state.range(1));
    const rImgInfo info = randomCharacters(OutputFormat::Image);
    DrawingCanvas canvas;
    QFont richEdit;
    for (auto _ : state) {
        SetOutputFont(canvas, richEdit, info);
        benchmark::DoNotOptimize(DrawImageOutput(canvas, picture, info, [] {}, slabLines));
    }
    state.SetItemsProcessed(state.iterations() * picture.width() * picture.height());
}

void BM_PictureDrawing(benchmark::State &state)
{
    DrawInSlabs(state, 0);
}
BENCHMARK(BM_PictureDrawing)->Args({200, 150})->Args({1000, 750})->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PictureDrawingOneSlab(benchmark::State &state)
{
    DrawInSlabs(state, 1 << 30);
}
BENCHMARK(BM_PictureDrawingOneSlab)->Args({1000, 750})->UseRealTime()->Unit(benchmark::kMillisecond);
} // namespace
