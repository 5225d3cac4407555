// The HTML page of a colourful 1000 x 750 picture: character stream, colour
// runs and writing the file, in pixels per second.
#include "convert/HtmlPage.h"
#include "platform/AppPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Every pixel differs from its neighbours, so every pixel opens a run.
Bitmap24 colourfulPicture(int width, int height)
{
    Bitmap24 picture = NewBitmap24(width, height);
    for (int y = 0; y < height; ++y) {
        uchar *row = picture.scanLine(y);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = static_cast<uchar>(x * 7 + y);
            row[3 * x + 1] = static_cast<uchar>(y * 3 + x * 5);
            row[3 * x + 2] = static_cast<uchar>((x ^ y) * 11);
        }
    }
    return picture;
}

void BM_HtmlPage(benchmark::State &state, std::uint8_t charMode)
{
    QTemporaryDir folder;
    SetAppPathForTesting(folder.path());
    QFile::copy(GLYPHMILL_RESOURCES "/Template.html", AppPath() + "Template.html");
    QDir().mkdir(AppPath() + "Output");

    const Bitmap24 picture = colourfulPicture(1000, 750);
    rImgInfo info;
    info.FontName = "Courier New";
    info.FontSize = 9;
    info.BGColor = 0xFFFFFF;
    info.CharMode = charMode;
    info.CustomChar = charMode == 1 ? QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                     "01234567890!@#$%^&*()_+-{}[]|\\?/><.,")
                                    : QStringLiteral("Glyphmill");
    for (auto _ : state) {
        const QString page = BuildHtmlOutput(picture, info, [] {});
        benchmark::DoNotOptimize(page);
        QFile::remove(page);
    }
    state.SetItemsProcessed(state.iterations() * picture.width() * picture.height());
    state.SetLabel("pixels");
    SetAppPathForTesting(QString());
}
BENCHMARK_CAPTURE(BM_HtmlPage, CustomText, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HtmlPage, RandomChar, 1)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
