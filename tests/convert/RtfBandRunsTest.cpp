#include "convert/RtfDocument.h"
#include "tests/convert/TestPictures.h"

#include <gtest/gtest.h>
#include <map>

namespace {
constexpr QRgb A = kRed;
constexpr QRgb B = kGreen;
constexpr QRgb C = kBlue;
constexpr QRgb D = qRgb(1, 2, 3);
constexpr QRgb White = kWhite;

// The run rule taken pixel by pixel in text order, as plainly as it can be
// said: a run begins where a pixel's colour differs from the one before it
// ("before" the first pixel being white), a pixel and a row's break take two
// positions each, and the colours are numbered by first use.
struct Reference {
    std::vector<RtfRun> runs;
    std::vector<TColor> table;
};

Reference referenceOf(const Bitmap24 &picture)
{
    Reference ref;
    std::map<TColor, int> numbers;
    TColor previous = 0x00FFFFFF;
    int position = 0;
    const auto begin = [&](TColor color) {
        if (!ref.runs.empty())
            ref.runs.back().Length = position - ref.runs.back().Start;
        if (!numbers.count(color)) {
            ref.table.push_back(color);
            numbers[color] = int(ref.table.size());
        }
        ref.runs.push_back({position, 0, color, numbers[color]});
    };
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x, position += 2) {
            const QRgb rgb = picture.pixel(x, y);
            const TColor color = TColor(qRed(rgb)) | TColor(qGreen(rgb)) << 8 | TColor(qBlue(rgb)) << 16;
            if (ref.runs.empty() || color != previous)
                begin(color);
            previous = color;
        }
        position += 2;
    }
    if (ref.runs.empty() && position > 0) {
        // Only line breaks: one run of the colour before the first pixel.
        ref.runs.push_back({0, position, previous, 1});
        ref.table.push_back(previous);
    } else if (!ref.runs.empty()) {
        ref.runs.back().Length = position - ref.runs.back().Start;
    }
    return ref;
}

std::vector<QRgb> distinctColors(int count)
{
    std::vector<QRgb> colors;
    for (int i = 0; i < count; ++i)
        colors.push_back(qRgb(i * 37 % 256, i * 11 % 256, i));
    return colors;
}

Bitmap24 pictureOfColors(int width, int height, const std::vector<QRgb> &pixels)
{
    Bitmap24 picture = NewBitmap24(width, height);
    for (int i = 0; i < width * height; ++i)
        picture.setPixel(i % width, i / width, pixels[std::size_t(i)]);
    return picture;
}

// Made in bands of 1, 2 and 3 rows and in the size chosen for the machine,
// the runs and their numbers are those of the rule taken pixel by pixel.
TEST(BuildRtfOutput, BandsOfRowsGiveTheRunsOfTheWholeText)
{
    const struct {
        const char *what;
        Bitmap24 picture;
    } cases[] = {
        {"one pixel", pictureOf(1, 1, {A})},
        {"one white pixel", pictureOf(1, 1, {White})},
        {"one row", pictureOf(5, 1, {A, A, B, A, C})},
        {"white first pixel", pictureOf(2, 3, {White, White, A, A, White, B})},
        {"one run over every band", pictureOf(3, 5, {B, B, B, B, B, B, B, B, B, B, B, B, B, B, B})},
        {"runs ending at the row ends", pictureOf(2, 4, {A, A, B, B, C, C, A, A})},
        {"bands without a run of their own", pictureOf(2, 5, {A, B, B, B, B, B, B, B, C, C})},
        {"colours first met in later bands, then again in others",
         pictureOf(2, 6, {A, B, C, A, D, B, C, D, A, D, B, C})},
        {"every pixel a new colour", pictureOfColors(3, 7, distinctColors(21))},
        {"no pixels, three rows", Bitmap24::WithoutPixels(0, 3)},
        {"no rows", Bitmap24::WithoutPixels(4, 0)},
    };
    for (const auto &c : cases) {
        const Reference ref = referenceOf(c.picture);
        for (const int bandRows : {1, 2, 3, 0}) {
            const RtfDocument doc = BuildRtfOutput(c.picture, rtfOfCustomText("ab"), {}, bandRows);
            const std::string what = std::string(c.what) + ", bands of " + std::to_string(bandRows);
            ASSERT_EQ(doc.Runs.size(), ref.runs.size()) << what;
            for (std::size_t i = 0; i < ref.runs.size(); ++i) {
                EXPECT_EQ(doc.Runs[i].Start, ref.runs[i].Start) << what << ", run " << i;
                EXPECT_EQ(doc.Runs[i].Length, ref.runs[i].Length) << what << ", run " << i;
                EXPECT_EQ(doc.Runs[i].Color, ref.runs[i].Color) << what << ", run " << i;
                EXPECT_EQ(doc.Runs[i].ColorIndex, ref.runs[i].ColorIndex) << what << ", run " << i;
            }
            EXPECT_EQ(doc.ColorTable, ref.table) << what;
        }
    }
}

TEST(BuildRtfOutput, StepsOncePerRowInBandsToo)
{
    for (const int bandRows : {1, 2, 5}) {
        int steps = 0;
        BuildRtfOutput(pictureOf(3, 7, {A, B}), rtfOfCustomText("a"), [&] { ++steps; }, bandRows);
        EXPECT_EQ(steps, 7) << bandRows;
    }
}

// The rows are views of one text the document holds: a copy keeps them
// whole after the document it was made from is gone.
TEST(BuildRtfOutput, ACopyKeepsItsRowsAfterTheOriginalIsGone)
{
    auto original = std::make_unique<RtfDocument>(
        BuildRtfOutput(pictureOf(2, 3, {A, A, B, B, C, C}), rtfOfCustomText(QString::fromUtf8("x😀z")), {}));
    const RtfDocument copy = *original;
    original.reset();
    EXPECT_EQ(copy.Rows, QStringList({QString::fromUtf8("x😀zx"), QString::fromUtf8("😀zx😀"),
                                      QString::fromUtf8("zx😀z")}));
}
} // namespace
