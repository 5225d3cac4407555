// Peak memory while a small file that claims a large picture is read: each
// case runs in a child process of its own, which resets its high-water mark
// first and reports VmHWM from /proc. The goal is 1.25 times the picture's
// 24-bit size plus 100 MB. The "Shown" cases add the preview's shrinking
// of the picture into 160 x 160 pixels, as the open dialog shows it.
#include "bench/support/ProcessStatus.h"
#include "platform/BmpFile.h"
#include "platform/GifFile.h"
#include "platform/JpegFile.h"
#ifdef GLYPHMILL_PREVIEW
#include "platform/ui/ShrinkToFit.h"
#endif

#include <QFile>
#include <QtEndian>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr double kMiB = 1024.0 * 1024.0;

// A 16384 x 16384 screen holding one black pixel: 35 bytes.
QByteArray TinyImageOnHugeScreen()
{
    const uchar bytes[] = {'G', 'I', 'F',  '8',  '9', 'a', 0x00, 0x40, 0x00, 0x40, 0x80, 0, 0, // screen, 2 colours
                           0,   0,   0,    255,  255, 255,                                     // colour map
                           ',', 0,   0,    0,    0,   1,   0,    1,    0,    0,                // 1 x 1 image
                           2,   2,   0x44, 0x01, 0,                                            // clear, 0, end
                           ';'};
    return QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes);
}

// The same screen and an image as large, cut before its pixels: refused,
// and at no cost of the screen.
QByteArray HugeImageCutBeforePixels()
{
    QByteArray file = TinyImageOnHugeScreen().left(19 + 10 + 1);
    auto *image = reinterpret_cast<uchar *>(file.data()) + 19;
    qToLittleEndian<quint16>(16384, image + 5);
    qToLittleEndian<quint16>(16384, image + 7);
    return file;
}

// A 16384 x 16384 run-length bitmap that ends at once: 64 bytes.
QByteArray RunLengthEndOnly()
{
    QByteArray file(64, '\0');
    auto *b = reinterpret_cast<uchar *>(file.data());
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(64, b + 2);
    qToLittleEndian<quint32>(62, b + 10);
    qToLittleEndian<quint32>(40, b + 14);
    qToLittleEndian<qint32>(16384, b + 18);
    qToLittleEndian<qint32>(16384, b + 22);
    qToLittleEndian<quint16>(1, b + 26);
    qToLittleEndian<quint16>(8, b + 28);
    qToLittleEndian<quint32>(1, b + 30); // RLE8
    qToLittleEndian<quint32>(2, b + 46); // two colours
    b[63] = 1;                           // end of the bitmap
    return file;
}

QByteArray TallProgressiveJpeg()
{
    QFile file(QStringLiteral(GLYPHMILL_TEST_DATA "/good/progressive-3617x64508.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Peak {
    double peakMiB = -1;
    double pictureMiB = -1;
};

// Reads in a child: its high-water mark then counts this reading only.
Peak PeakWhileReading(const std::function<Bitmap24()> &reader)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        if (std::FILE *reset = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", reset); // the high-water mark starts again from now
            std::fclose(reset);
        }
        Peak peak;
        try {
            const Bitmap24 picture = reader();
            peak.pictureMiB = double(picture.width()) * picture.height() * 3 / kMiB;
        } catch (...) {
        }
        peak.peakMiB = StatusKiB("VmHWM:") / 1024.0;
        (void)!write(pipeEnds[1], &peak, sizeof peak);
        _exit(0);
    }
    close(pipeEnds[1]);
    Peak peak;
    if (read(pipeEnds[0], &peak, sizeof peak) != sizeof peak)
        peak = Peak {};
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return peak;
}

void Report(benchmark::State &state, const std::function<Bitmap24()> &reader, bool refused = false)
{
    Peak peak;
    for (auto _ : state)
        peak = PeakWhileReading(reader);
    if (refused) {
        state.counters["peak_MiB"] = peak.peakMiB;
        if (peak.pictureMiB >= 0)
            state.SkipWithError("the file was not refused");
        return;
    }
    if (peak.pictureMiB < 0) {
        state.SkipWithError("the picture was not read");
        return;
    }
    state.counters["peak_MiB"] = peak.peakMiB;
    state.counters["picture_MiB"] = peak.pictureMiB;
    state.counters["goal_MiB"] = 1.25 * peak.pictureMiB + 100;
}

void BM_PeakGifHugeScreen(benchmark::State &state)
{
    const QByteArray bytes = TinyImageOnHugeScreen();
    Report(state, [&] { return ReadGifData(bytes, "screen.gif"); });
}
BENCHMARK(BM_PeakGifHugeScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PeakGifCutBeforePixels(benchmark::State &state)
{
    const QByteArray bytes = HugeImageCutBeforePixels();
    Report(
        state, [&] { return ReadGifData(bytes, "cut.gif"); }, true);
}
BENCHMARK(BM_PeakGifCutBeforePixels)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PeakBmpRunLengthEndOnly(benchmark::State &state)
{
    const QByteArray bytes = RunLengthEndOnly();
    Report(state, [&] { return ReadBmpData(bytes, "runs.bmp"); });
}
BENCHMARK(BM_PeakBmpRunLengthEndOnly)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PeakJpegTallProgressive(benchmark::State &state)
{
    const QByteArray bytes = TallProgressiveJpeg();
    Report(state, [&] { return ReadJpegData(bytes, "tall.jpg"); });
}
BENCHMARK(BM_PeakJpegTallProgressive)->Iterations(1)->Unit(benchmark::kMillisecond);
#ifdef GLYPHMILL_PREVIEW
template <typename Read> std::function<Bitmap24()> Shown(Read read)
{
    return [read] {
        Bitmap24 picture = read();
        benchmark::DoNotOptimize(ShrinkToFit(picture, QSize(160, 160)));
        return picture;
    };
}

void BM_PeakShownGifHugeScreen(benchmark::State &state)
{
    const QByteArray bytes = TinyImageOnHugeScreen();
    Report(state, Shown([&] { return ReadGifData(bytes, "screen.gif"); }));
}
BENCHMARK(BM_PeakShownGifHugeScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PeakShownBmpRunLengthEndOnly(benchmark::State &state)
{
    const QByteArray bytes = RunLengthEndOnly();
    Report(state, Shown([&] { return ReadBmpData(bytes, "runs.bmp"); }));
}
BENCHMARK(BM_PeakShownBmpRunLengthEndOnly)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PeakShownJpegTallProgressive(benchmark::State &state)
{
    const QByteArray bytes = TallProgressiveJpeg();
    Report(state, Shown([&] { return ReadJpegData(bytes, "tall.jpg"); }));
}
BENCHMARK(BM_PeakShownJpegTallProgressive)->Iterations(1)->Unit(benchmark::kMillisecond);
#endif
} // namespace
