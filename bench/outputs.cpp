// The text, RTF and picture outputs of colourful 200 x 150 and 1000 x 750
// pictures, in pixels per second. The picture output draws each pair once,
// so the larger picture costs about 25 times the smaller, not 125 times.
#include "bench/support/BenchOptions.h"
#include "bench/support/ColourfulPicture.h"
#include "convert/CharStream.h"
#include "convert/HtmlRows.h"
#include "convert/ImageOutput.h"
#include "convert/RtfDocument.h"
#include "convert/RtfWriter.h"
#include "convert/TextOutput.h"

#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {
// Called after the timed loop, when iterations() holds the final count. The library divides the
// items by the elapsed time: 10 iterations of 200 x 150 give 300,000 pixels to divide. The 64-bit
// iteration count comes first in the product, so the whole multiplication is done in 64 bits.
void countPixels(benchmark::State &state, const Bitmap24 &picture)
{
    state.SetItemsProcessed(state.iterations() * picture.width() * picture.height());
    state.SetLabel("pixels");
}

// The builder takes a modifiable picture, so each iteration gets its own copy and starts from the
// same pixels. The copying is part of the measured time.
void BM_TextOutput(benchmark::State &state)
{
    const Bitmap24 picture = ColourfulPicture(state.range(0), state.range(1));
    rImgInfo info = randomCharacters(OutputFormat::Text);
    for (auto _ : state) {
        Bitmap24 working = picture.copy();
        benchmark::DoNotOptimize(BuildTextOutput(working, info, 1, [] {}));
    }
    countPixels(state, picture);
}

// The page's rows made and handed on, but not written anywhere.
void BM_HtmlRows(benchmark::State &state)
{
    // Picture and character stream are made before the loop, so only the rows are timed. The sink
    // just adds up the sizes it is given, and Finish() comes before the sum is used so that
    // anything handed on at the end is counted too.
    const Bitmap24 picture = ColourfulPicture(state.range(0), state.range(1));
    const QString stream = BuildCharStream(picture.width(), picture.height(), TextMode::CustomText, "Glyphmill");
    for (auto _ : state) {
        qsizetype bytes = 0;
        ChunkedOutput out([&](const char *, qsizetype size) { bytes += size; });
        WriteHtmlRows(out, picture, stream, {});
        out.Finish();
        benchmark::DoNotOptimize(bytes);
    }
    countPixels(state, picture);
}

// Needs no picture: the two arguments serve directly as width and height, and the rate counts
// width times height, as for the other outputs.
void BM_CharStream(benchmark::State &state)
{
    const QString set = randomCharacters(OutputFormat::Html).CustomChar;
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildCharStream(state.range(0), state.range(1), TextMode::RandomChar, set));
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

// Times building the document model alone; the next two benchmarks start from a finished model, so
// the costs of building, writing and showing can be told apart.
void BM_RtfModel(benchmark::State &state)
{
    const Bitmap24 picture = ColourfulPicture(state.range(0), state.range(1));
    const rImgInfo info = randomCharacters(OutputFormat::Rtf);
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildRtfOutput(picture, info, [] {}));
    countPixels(state, picture);
}

// The model is built once before the loop and only read in it.
void BM_RtfWrite(benchmark::State &state)
{
    const Bitmap24 picture = ColourfulPicture(state.range(0), state.range(1));
    const RtfDocument doc = BuildRtfOutput(picture, randomCharacters(OutputFormat::Rtf), [] {});
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteRtf(doc));
    countPixels(state, picture);
}

// Each iteration fills a new QTextDocument, so creating and destroying it counts, as does deriving
// the font from the model.
void BM_RtfShow(benchmark::State &state)
{
    const Bitmap24 picture = ColourfulPicture(state.range(0), state.range(1));
    const RtfDocument doc = BuildRtfOutput(picture, randomCharacters(OutputFormat::Rtf), [] {});
    for (auto _ : state) {
        QTextDocument text;
        FillTextDocument(text, doc, RtfDocumentFont(doc));
        benchmark::DoNotOptimize(text.characterCount());
    }
    countPixels(state, picture);
}

// The canvas and the font live across iterations, but the output font is set again before each
// drawing, so that step is in the figure.
void BM_ImageOutput(benchmark::State &state)
{
    const Bitmap24 picture = ColourfulPicture(state.range(0), state.range(1));
    const rImgInfo info = randomCharacters(OutputFormat::Image);
    DrawingCanvas canvas;
    QFont richEdit;
    for (auto _ : state) {
        SetOutputFont(canvas, richEdit, info);
        benchmark::DoNotOptimize(BuildImageOutput(canvas, picture, info, [] {}));
    }
    countPixels(state, picture);
}

// Each pair reaches a benchmark as range(0), the width, and range(1), the height. Every benchmark
// registered with it thus runs twice, on 30,000 and on 750,000 pixels, 25 times as many.
void sizes(benchmark::internal::Benchmark *b)
{
    b->Args({200, 150})->Args({1000, 750})->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_TextOutput)->Apply(sizes);
BENCHMARK(BM_HtmlRows)->Apply(sizes);
BENCHMARK(BM_CharStream)->Apply(sizes);
BENCHMARK(BM_RtfModel)->Apply(sizes);
BENCHMARK(BM_RtfWrite)->Apply(sizes);
BENCHMARK(BM_RtfShow)->Apply(sizes);
BENCHMARK(BM_ImageOutput)->Apply(sizes);
} // namespace
