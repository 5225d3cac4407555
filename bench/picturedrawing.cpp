// The picture page's drawing as the Visual Editor makes it (32 bits, never
// converted), for a colourful 200 x 150 and 1000 x 750 picture: the larger
// has 25 times the pixels and should cost about 25 times as much.
#include "bench/support/ColourfulPicture.h"
#include "convert/CharStream.h"
#include "convert/ImageOutput.h"

#include <benchmark/benchmark.h>

namespace {
void BM_PictureDrawing(benchmark::State &state)
{
    const Bitmap24 picture = ColourfulPicture(state.range(0), state.range(1));
    rImgInfo info;
    info.OutputFmt = OutputFormat::Image;
    info.FontName = "Courier New";
    info.FontSize = 8;
    info.BGColor = 0xFFFFFF;
    info.CharMode = TextMode::RandomChar;
    LoadCharSet(info);
    DrawingCanvas canvas;
    QFont richEdit;
    for (auto _ : state) {
        SetOutputFont(canvas, richEdit, info);
        benchmark::DoNotOptimize(DrawImageOutput(canvas, picture, info, [] {}));
    }
    state.SetItemsProcessed(state.iterations() * picture.width() * picture.height());
}
BENCHMARK(BM_PictureDrawing)->Args({200, 150})->Args({1000, 750})->Unit(benchmark::kMillisecond);
} // namespace
