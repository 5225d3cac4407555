// The HTML page of a colourful 1000 x 750 picture: character stream, colour
// runs and writing the file, in pixels per second.
#include "convert/HtmlPage.h"
#include "bench/support/ColourfulPicture.h"
#include "platform/AppPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
void BM_HtmlPage(benchmark::State &state, TextMode charMode)
{
    // The template and the "Output" folder are both set up in a temporary folder, which is deleted
    // with its contents when the function returns.
    QTemporaryDir folder;
    SetAppPathForTesting(folder.path());
    QFile::copy(GLYPHMILL_RESOURCES "/Template.html", AppPath() + "Template.html");
    QDir().mkdir(AppPath() + "Output");

    // Made once, before the timed loop, so that the cost of making the picture stays out of the
    // figure.
    const Bitmap24 picture = ColourfulPicture(1000, 750);
    rImgInfo info;
    info.FontName = "Courier New";
    info.FontSize = 9;
    info.BGColor = 0xFFFFFF;
    info.CharMode = charMode;
    // One field serves both modes: a set of characters for RandomChar, a word for CustomText.
    info.CustomChar = charMode == TextMode::RandomChar
        ? QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                         "01234567890!@#$%^&*()_+-{}[]|\\?/><.,")
        : QStringLiteral("Glyphmill");
    // Deleting the page is timed along with building it; it keeps the pages of earlier iterations
    // from piling up on disk.
    for (auto _ : state) {
        const QString page = BuildHtmlOutput(picture, info, [] {});
        benchmark::DoNotOptimize(page);
        QFile::remove(page);
    }
    state.SetItemsProcessed(state.iterations() * picture.width() * picture.height());
    state.SetLabel("pixels");
    // The path set above names a folder that is about to be deleted, so it must not stay in force
    // for the next benchmark.
    SetAppPathForTesting(QString());
}
BENCHMARK_CAPTURE(BM_HtmlPage, CustomText, TextMode::CustomText)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HtmlPage, RandomChar, TextMode::RandomChar)->Unit(benchmark::kMillisecond);
} // namespace
