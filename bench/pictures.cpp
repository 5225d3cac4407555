// Reading the three picture kinds, libjpeg's own decoding of the same JPEG
// for comparison, and the shrinking of a large picture to conversion size.
#include "convert/ScaleBitmap.h"
#include "platform/BmpFile.h"
#include "platform/GifFile.h"
#include "platform/JpegFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {
// Smooth gradients with sharp rings: what a photograph or a drawing holds.
Bitmap24 Colourful(int width, int height)
{
    Bitmap24 picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        // QImage may pad its rows to a multiple of four bytes, so the pointer is fetched anew for
        // each row instead of running on.
        uchar *row = picture.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // The sine stays within -1 and 1, which keeps green between 7 and 247. Dividing the
            // distance by 9 puts the rings about 57 pixels apart.
            const double ring = std::sin(std::hypot(x - width / 2, y - height / 3) / 9.0);
            *row++ = uchar(255 * x / width);
            *row++ = uchar(127 + 120 * ring);
            *row++ = uchar(255 * y / height);
        }
    }
    return picture;
}

// The folder must stay the first member: the paths below are made from it, and it is destroyed
// last, taking the files with it.
struct Files {
    QTemporaryDir dir;
    QString jpeg = dir.filePath("picture.jpg");
    QString bmp = dir.filePath("picture.bmp");
    QString gif = dir.filePath("picture.gif");
    QByteArray jpegBytes;

    // One picture is written in all three formats, so the readers are compared on the same
    // content.
    Files()
    {
        const Bitmap24 picture = Colourful(1000, 750);
        WriteJpegFile(picture, jpeg);
        WriteBmpFile(picture, bmp);
        WriteGifFile(picture, gif);
        QFile file(jpeg);
        file.open(QIODevice::ReadOnly);
        // The same bytes as in the file, for the benchmarks that decode from memory.
        jpegBytes = file.readAll();
    }
};

const Files &TheFiles()
{
    // Made on the first call and shared by the benchmarks until the program ends.
    static const Files files;
    return files;
}

// Must match the size of the picture that Files writes.
constexpr int kPixels = 1000 * 750;

void BM_ReadJpegFile(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadJpegFile(TheFiles().jpeg));
    state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(BM_ReadJpegFile)->Unit(benchmark::kMillisecond);

void BM_ReadJpegData(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadJpegData(TheFiles().jpegBytes, "picture.jpg"));
    state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(BM_ReadJpegData)->Unit(benchmark::kMillisecond);

// libjpeg alone, from memory into one buffer: the floor for our reader.
void BM_LibjpegDecodeOnly(benchmark::State &state)
{
    const QByteArray &bytes = TheFiles().jpegBytes;
    std::vector<unsigned char> pixels;
    for (auto _ : state) {
        jpeg_decompress_struct info;
        jpeg_error_mgr err;
        // The error handler has to be in place before the decompressor is created, as creation can
        // already report errors. The standard one ends the program on a fatal error.
        info.err = jpeg_std_error(&err);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
        jpeg_read_header(&info, TRUE);
        // Reading the header sets a default colour space, and decompression starts with the one
        // set here, so this line belongs between the two calls.
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        // The output size is read after the start, which settles it. Rows are packed without
        // padding: 1000 * 3 = 3000 bytes each, 2250000 in all.
        const size_t stride = size_t(info.output_width) * 3;
        // Allocates in the first iteration only; later ones find the size already right.
        pixels.resize(stride * info.output_height);
        // libjpeg advances output_scanline itself, so the target row follows from it. All rows
        // must be read before jpeg_finish_decompress.
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = pixels.data() + stride * info.output_scanline;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(BM_LibjpegDecodeOnly)->Unit(benchmark::kMillisecond);

void BM_ReadBmpFile(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadBmpFile(TheFiles().bmp));
    state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(BM_ReadBmpFile)->Unit(benchmark::kMillisecond);

void BM_ReadGifFile(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadGifFile(TheFiles().gif));
    state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(BM_ReadGifFile)->Unit(benchmark::kMillisecond);

// A camera picture shrunk for conversion, to 200 pixels wide.
void BM_ScaleBitmap4000x3000To200(benchmark::State &state)
{
    // Made outside the loop, so only the scaling is timed. The factor is 0.05, which takes 4000 x
    // 3000 to 200 x 150.
    const Bitmap24 source = Colourful(4000, 3000);
    for (auto _ : state)
        benchmark::DoNotOptimize(ScaleBitmap(source, 200.0 / 4000));
    // Counts the 12 million source pixels, not the 30000 of the result.
    state.SetItemsProcessed(state.iterations() * 4000 * 3000);
}
BENCHMARK(BM_ScaleBitmap4000x3000To200)->Unit(benchmark::kMillisecond);
} // namespace
