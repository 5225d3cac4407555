// Cost of one stroke point on a 200 x 100 canvas: one cell drawn on the
// picture and one character rewritten in the text and its document.
#include "freedraw/FreeDrawCanvas.h"
#include "freedraw/FreeDrawLines.h"
#include "freedraw/FreeDrawText.h"
#include "freedraw/UnitFreeDraw.h"

#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {
constexpr int kW = 200;
constexpr int kH = 100;

void BM_StrokePoint(benchmark::State &state)
{
    FreeDrawCanvas canvas(QSize(kW * CellWidth, kH * CellHeight));
    canvas.DrawGrid();
    // The page's view lays out plain-text blocks on demand; a bare document
    // stands for it here (the rich-text layout would cost ten times more).
    QTextDocument document;
    FreeDrawText text(&document);
    text.SetLines(FreeDrawBlankLines(kW, kH));
    const QString pens[] = {QStringLiteral("#"), QStringLiteral("@"), QStringLiteral(" ")};
    int step = 0;
    for (auto _ : state) {
        // Walk the canvas so every point lands in another cell with another character.
        const int c = (step * 7) % kW;
        const int r = (step * 3) % kH;
        const rFreeDrawInfo info = MakeStrokePoint(c * CellWidth + 4, r * CellHeight + 8, pens[step % 3]);
        benchmark::DoNotOptimize(DrawCell(info, canvas));
        UpdateMemoCell(info, text);
        ++step;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StrokePoint);
} // namespace
