/*
 * Checks ReadGifFile on stored good and bad pictures, and WriteGifFile by reading its output back.
 * The good files are compared at chosen pixels and, for some, with Qt's reader over the whole
 * picture; the bad ones must fail with a message that names the file and the reason. The writer
 * tests save into a temporary folder and look at the result through three readers: Qt, ReadGifFile
 * and giflib itself.
 */
#include "platform/GifFile.h"
#include "platform/GlmError.h"
#include "tests/platform/PictureTestFiles.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <gif_lib.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {
const QColor kBlack(0, 0, 0), kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kWhite(255, 255, 255),
    kGrey(128, 128, 128), kYellow(255, 255, 0), kAzure(0, 128, 255);

QString ReadError(const QString &path)
{
    // Two arguments select the shared helper and not this function, so the call does not recurse.
    return ReadError(ReadGifFile, path);
}

struct GoodGif {
    std::string file;
    int width;
    int height;
    // Only the pixels listed here are compared, so each list holds the places where a wrong
    // reading would show.
    std::vector<Pixel> pixels;
};

class GoodGifTest : public ::testing::TestWithParam<GoodGif> {};

TEST_P(GoodGifTest, ReadsTheFirstImageOnItsScreen)
{
    const GoodGif &c = GetParam();
    const Bitmap24 picture = ReadGifFile(GoodFile(c.file));
    // Format and size are asserted before the loop, since the pixel checks below make sense only
    // inside a picture of the expected size.
    ASSERT_EQ(picture.format(), QImage::Format_RGB888);
    ASSERT_EQ(picture.width(), c.width);
    ASSERT_EQ(picture.height(), c.height);
    for (const Pixel &p : c.pixels)
        EXPECT_EQ(ColourAt(picture, p.x, p.y), p.colour) << "pixel " << p.x << "," << p.y;
}

// The grid: pixel (x, y) has colour (x + 2y) % 8 of black, red, green, blue,
// white, grey, yellow, azure.
const std::vector<Pixel> kGrid = {{1, 0, kRed}, {3, 0, kBlue}, {3, 1, kGrey}, {4, 1, kYellow}, {3, 2, kAzure}};

// In kGrid, pixel (4, 1) is (4 + 2) % 8 = 6, yellow, and (3, 2) is (3 + 4) % 8 = 7, azure. The
// last argument makes the test names from the file names; googletest needs them to be unique and
// free of dots and dashes.
INSTANTIATE_TEST_SUITE_P(
    Files, GoodGifTest,
    ::testing::Values(
        GoodGif {"global-map.gif", 5, 3, kGrid},
        // Its global map is all dark gray; the image's own map counts.
        GoodGif {"local-map.gif", 5, 3, kGrid},
        // Row y has colour y % 8.
        GoodGif {"interlaced.gif",
                 4,
                 9,
                 {{0, 0, kBlack},
                  {0, 1, kRed},
                  {1, 2, kGreen},
                  {2, 3, kBlue},
                  {3, 4, kWhite},
                  {0, 5, kGrey},
                  {0, 6, kYellow},
                  {0, 7, kAzure},
                  {0, 8, kBlack}}},
        // A 3 x 2 image at (2, 1) on a yellow 6 x 4 screen; its index 0 is transparent.
        GoodGif {"offset-transparent.gif",
                 6,
                 4,
                 {{0, 0, kYellow},
                  {2, 1, kYellow},
                  {3, 1, kRed},
                  {4, 1, kGreen},
                  {2, 2, kGreen},
                  {4, 2, kWhite},
                  {5, 3, kYellow}}},
        // Without a global map the screen around the image is white.
        GoodGif {"no-global-map.gif", 4, 2, {{0, 0, kBlack}, {1, 0, kRed}, {0, 1, kGreen}, {3, 1, kWhite}}},
        // The image reaches past the right of the screen and is cut there.
        GoodGif {"image-past-screen.gif", 3, 2, {{0, 0, kBlack}, {1, 0, kBlack}, {2, 0, kRed}, {2, 1, kBlue}}},
        GoodGif {"two-frames.gif", 5, 3, kGrid},
        GoodGif {"two-colours.gif", 3, 2, {{0, 0, QColor(0, 0, 128)}, {1, 0, QColor(255, 165, 0)}}},
        // Cut after the image's data.
        GoodGif {"no-trailer.gif", 5, 3, kGrid}, GoodGif {"no-block-terminator.gif", 5, 3, kGrid}),
    [](const auto &info) { return TestName(info.param.file); });

// Qt's own reader as the reference: every pixel the same.
TEST(GifFile, ReadsTheSamePixelsAsQt)
{
    for (const char *name : {"global-map.gif", "interlaced.gif", "no-trailer.gif", "no-block-terminator.gif"}) {
        QImageReader reader(GoodFile(name), "gif");
        const QImage qt = reader.read();
        ASSERT_FALSE(qt.isNull()) << name << ": " << reader.errorString().toStdString();
        // QImage compares formats as well as pixels, so Qt's picture is converted to RGB888 first.
        EXPECT_EQ(ReadGifFile(GoodFile(name)), qt.convertToFormat(QImage::Format_RGB888)) << name;
    }
}

struct BadGif {
    std::string file;
    // A part of the message, looked for anywhere in it, so the wording around it may change
    // without breaking the test.
    QString reason;
};

class BadGifTest : public ::testing::TestWithParam<BadGif> {};

TEST_P(BadGifTest, FailsWithMessageNamingTheFile)
{
    const QString path = BadFile(GetParam().file);
    // Without this check a missing test file would show up as a wrong error message and not as
    // what it is.
    ASSERT_TRUE(QFile::exists(path));
    const QString message = ReadError(path);
    EXPECT_TRUE(message.startsWith("Cannot read the picture \"" + path + "\": ")) << message.toStdString();
    EXPECT_TRUE(message.contains(GetParam().reason)) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadGifTest,
    ::testing::Values(BadGif {"empty.gif", "the file is empty"}, BadGif {"header-only.gif", "truncated"},
                      BadGif {"truncated.gif", "truncated"}, BadGif {"jpeg-named.gif", "not a GIF picture"},
                      BadGif {"huge-screen.gif", "too large"}, BadGif {"huge-image.gif", "too large"},
                      BadGif {"zero-width-screen.gif", "no pixels"}, BadGif {"zero-size-image.gif", "no pixels"},
                      BadGif {"palette-index-oob.gif", "outside the palette"},
                      BadGif {"no-colour-map.gif", "no colour map"}, BadGif {"no-image.gif", "no image"},
                      BadGif {"bad-lzw.gif", "damaged"}),
    [](const auto &info) { return TestName(info.param.file); });

// Each test gets its own empty folder, so out.gif does not exist until the test writes it.
class GifWriterTest : public ::testing::Test {
protected:
    QString path() const { return mDir.filePath("out.gif"); }
    QTemporaryDir mDir;
};

// A channel value to write and the level it must come back as. The steps are 51 apart, so the
// border lies at 25.5 above a level: 25 falls to 0 and 26 rises to 51, while 229 falls to 204 and
// 230 rises to 255.
struct LevelCase {
    int value;
    int level;
};

// Each channel goes to the nearest of 0, 51, 102, 153, 204, 255.
const LevelCase kLevels[] = {{0, 0},     {25, 0},    {26, 51},   {76, 51},  {77, 102},
                             {128, 153}, {229, 204}, {230, 255}, {255, 255}};

TEST_F(GifWriterTest, QtReaderSeesEachChannelOnItsNearestLevel)
{
    const int count = int(std::size(kLevels));
    Bitmap24 picture(count, 3, QImage::Format_RGB888);
    for (int x = 0; x < count; ++x) {
        const int v = kLevels[x].value;
        // Each row varies one channel and holds the others at 0 and 255, which are levels
        // themselves. Any change there, or a swap of channels, is then an error of the writer and
        // not rounding.
        picture.setPixelColor(x, 0, QColor(v, 0, 255));
        picture.setPixelColor(x, 1, QColor(255, v, 0));
        picture.setPixelColor(x, 2, QColor(0, 255, v));
    }
    WriteGifFile(picture, path());
    QImageReader reader(path(), "gif");
    const QImage read = reader.read();
    ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
    ASSERT_EQ(read.size(), picture.size());
    for (int x = 0; x < count; ++x) {
        const int level = kLevels[x].level;
        EXPECT_EQ(read.pixelColor(x, 0), QColor(level, 0, 255)) << "value " << kLevels[x].value;
        EXPECT_EQ(read.pixelColor(x, 1), QColor(255, level, 0)) << "value " << kLevels[x].value;
        EXPECT_EQ(read.pixelColor(x, 2), QColor(0, 255, level)) << "value " << kLevels[x].value;
    }
}

TEST_F(GifWriterTest, FlatAreasStayFlatWithoutDiffusion)
{
    Bitmap24 picture(16, 16, QImage::Format_RGB888);
    // None of the three values is a level: 128 is 25 from 153 but 26 from 102, 40 is 11 from 51,
    // and 230 is 25 from 255. Diffusion would pass these differences on to neighbouring pixels and
    // mix in other levels.
    picture.fill(QColor(128, 40, 230));
    WriteGifFile(picture, path());
    const Bitmap24 read = ReadGifFile(path());
    Bitmap24 expected(16, 16, QImage::Format_RGB888);
    expected.fill(QColor(153, 51, 255));
    EXPECT_EQ(read, expected);
}

TEST_F(GifWriterTest, ColourMapHas256EntriesThe216ColoursFirst)
{
    // A picture of one colour, to show that the map does not depend on the colours in use.
    Bitmap24 picture(2, 2, QImage::Format_RGB888);
    picture.fill(Qt::white);
    WriteGifFile(picture, path());
    int error = 0;
    // Opening reads the screen description with its global map, so the map can be checked without
    // decoding the image.
    GifFileType *gif = DGifOpenFileName(path().toLocal8Bit().constData(), &error);
    ASSERT_NE(gif, nullptr) << GifErrorString(error);
    ASSERT_NE(gif->SColorMap, nullptr);
    EXPECT_EQ(gif->SColorMap->ColorCount, 256);
    std::set<int> seen;
    for (int i = 0; i < 216; ++i) {
        const GifColorType &c = gif->SColorMap->Colors[i];
        // Remainders are never negative, so the sum is 0 only when all three channels are
        // multiples of 51.
        EXPECT_EQ(c.Red % 51 + c.Green % 51 + c.Blue % 51, 0) << "entry " << i;
        // The three channels are packed into one number. Six levels per channel allow 6 x 6 x 6 =
        // 216 colours, so 216 different entries mean that none is missing.
        seen.insert((c.Red << 16) | (c.Green << 8) | c.Blue);
    }
    EXPECT_EQ(seen.size(), 216u);
    DGifCloseFile(gif, &error);
}

TEST_F(GifWriterTest, FailuresNameTheFile)
{
    const QString missingFolder = mDir.filePath("no-folder/out.gif");
    Bitmap24 picture(2, 2, QImage::Format_RGB888);
    picture.fill(Qt::red);
    try {
        WriteGifFile(picture, missingFolder);
        FAIL() << "no error";
    } catch (const GlmError &error) {
        EXPECT_TRUE(error.message().startsWith("Cannot write the picture \"" + missingFolder + "\": "));
    }
    // A picture without pixels is refused.
    EXPECT_THROW(WriteGifFile(Bitmap24(), path()), GlmError);
    // GIF stores sizes in 16 bits, so the widest picture is 65535 pixels and 70000 cannot be
    // written.
    EXPECT_THROW(WriteGifFile(Bitmap24(70000, 1, QImage::Format_RGB888), path()), GlmError);
    // Both refused pictures were meant for this path, and neither may leave a file behind.
    EXPECT_FALSE(QFile::exists(path()));
}
} // namespace
