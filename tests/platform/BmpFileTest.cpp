/*
 * Tests the reading and writing of Windows bitmaps with stored sample files, a bitmap built in
 * memory and files written to a temporary folder. Readable files are compared by size and chosen
 * pixels, refused ones by the text of the error, which names the file. Qt's reader serves as a
 * second opinion in both directions, as a mistake shared by our reader and writer would cancel out
 * in a round trip. Pixel coordinates count from the top left, whatever order the file keeps its
 * rows in.
 */
#include "platform/BmpFile.h"
#include "platform/GlmError.h"
#include "tests/platform/PictureTestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {
// The colours of the test grid, where pixel (x, y) has colour (x + 2y) % 8.
const QColor kBlack(0, 0, 0), kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kWhite(255, 255, 255),
    kGrey(128, 128, 128), kYellow(255, 255, 0), kAzure(0, 128, 255);
// The two colours of the one-bit sample, whose checked columns alternate between them.
const QColor kNavy(0, 0, 128), kOrange(255, 165, 0);

// A choice of pixels from the 5 x 3 grid. Pixel (3, 2) has number (3 + 4) % 8 = 7, azure, the last
// in the list above. Grey and azure are parameters because their 128 has no exact 5-bit or 6-bit
// form.
std::vector<Pixel> GridPixels(QColor grey = kGrey, QColor azure = kAzure)
{
    return {{1, 0, kRed}, {3, 0, kBlue}, {4, 0, kWhite}, {3, 1, grey}, {4, 1, kYellow}, {3, 2, azure}, {0, 2, kWhite}};
}

// Fixes the reader of the two-argument helper to ReadBmpFile, so a test gives only the path.
QString ReadError(const QString &path)
{
    return ReadError(ReadBmpFile, path);
}

// A sample file, the size it must have and the pixels to look at; pixels left out are not checked.
struct GoodBmp {
    std::string file;
    int width;
    int height;
    std::vector<Pixel> pixels;
};

class GoodBmpTest : public ::testing::TestWithParam<GoodBmp> {};

TEST_P(GoodBmpTest, ReadsSizeAndPixels)
{
    const GoodBmp &c = GetParam();
    const Bitmap24 picture = ReadBmpFile(GoodFile(c.file));
    // A sample must arrive as 24-bit colour whatever its depth in the file. Format and size are
    // asserted first, as a wrong size could put the pixels below outside the picture.
    ASSERT_EQ(picture.format(), QImage::Format_RGB888);
    ASSERT_EQ(picture.width(), c.width);
    ASSERT_EQ(picture.height(), c.height);
    for (const Pixel &p : c.pixels)
        EXPECT_EQ(ColourAt(picture, p.x, p.y), p.colour) << "pixel " << p.x << "," << p.y;
}

// 5-bit channels widen by repeating their top bits: 16 (of 31) gives 132; the
// 6-bit green of 5-6-5 32 (of 63) gives 130.
INSTANTIATE_TEST_SUITE_P(
    Depths, GoodBmpTest,
    ::testing::Values(
        GoodBmp {
            "1bit-wide.bmp", 11, 2, {{0, 0, kNavy}, {1, 0, kOrange}, {8, 0, kNavy}, {9, 0, kOrange}, {10, 1, kNavy}}},
        GoodBmp {"4bit.bmp", 5, 3, GridPixels()}, GoodBmp {"4bit-8colours.bmp", 5, 3, GridPixels()},
        GoodBmp {"8bit-8colours.bmp", 5, 3, GridPixels()},
        GoodBmp {"16bit-555.bmp", 5, 3, GridPixels(QColor(132, 132, 132), QColor(0, 132, 255))},
        GoodBmp {"16bit-565-bitfields.bmp", 5, 3, GridPixels(QColor(132, 130, 132), QColor(0, 130, 255))},
        GoodBmp {"24bit.bmp", 5, 3, GridPixels()}, GoodBmp {"24bit-last-row-unpadded.bmp", 5, 3, GridPixels()},
        GoodBmp {"24bit-top-down.bmp", 5, 3, GridPixels()}, GoodBmp {"32bit.bmp", 5, 3, GridPixels()},
        GoodBmp {"32bit-bitfields-rgbx.bmp", 5, 3, GridPixels()},
        GoodBmp {"v4-32bit-bitfields.bmp", 5, 3, GridPixels()}, GoodBmp {"v5-24bit.bmp", 5, 3, GridPixels()},
        GoodBmp {"os2-core-24bit.bmp", 5, 3, GridPixels()}, GoodBmp {"os2-core-4bit.bmp", 5, 3, GridPixels()},
        GoodBmp {"os2-core-8bit-short-palette.bmp", 5, 3, GridPixels()},
        GoodBmp {"os2-v2-24bit.bmp", 5, 3, GridPixels()},
        GoodBmp {"os2-v2-8bit-short-palette.bmp", 5, 3, GridPixels()}),
    [](const auto &info) { return TestName(info.param.file); });

// Pixels skipped by a delta or left by an early end of the bitmap are black.
INSTANTIATE_TEST_SUITE_P(RunLength, GoodBmpTest,
                         ::testing::Values(GoodBmp {"rle8-delta-early-end.bmp",
                                                    5,
                                                    3,
                                                    {{0, 2, kWhite},
                                                     {3, 2, kAzure},
                                                     {0, 1, kGreen},
                                                     {1, 1, kBlack},
                                                     {2, 1, kBlack},
                                                     {3, 1, kGrey},
                                                     {4, 1, kYellow},
                                                     {2, 0, kGreen},
                                                     {3, 0, kBlack},
                                                     {4, 0, kBlack}}},
                                           GoodBmp {"rle4-delta.bmp",
                                                    5,
                                                    3,
                                                    {{1, 2, kGrey},
                                                     {3, 2, kAzure},
                                                     {4, 2, kBlack},
                                                     {0, 1, kBlack},
                                                     {2, 1, kBlack},
                                                     {1, 0, kRed},
                                                     {2, 0, kBlack},
                                                     {3, 0, kRed}}}),
                         [](const auto &info) { return TestName(info.param.file); });

struct BadBmp {
    std::string file;
    QString reason;
};

class BadBmpTest : public ::testing::TestWithParam<BadBmp> {};

TEST_P(BadBmpTest, FailsWithMessageNamingTheFile)
{
    const QString path = BadFile(GetParam().file);
    // A missing file would also give a message with this beginning, so its absence is ruled out
    // first.
    ASSERT_TRUE(QFile::exists(path));
    const QString message = ReadError(path);
    EXPECT_TRUE(message.startsWith("Cannot read the picture \"" + path + "\": ")) << message.toStdString();
    EXPECT_TRUE(message.contains(GetParam().reason)) << message.toStdString();
}

// The reason tells apart data that ends early (truncated), contradictions in the file (damaged),
// sizes past the limit (too large) and features left out (not supported). The .bmp ending decides
// nothing: the last three files are refused by their content.
INSTANTIATE_TEST_SUITE_P(
    Files, BadBmpTest,
    ::testing::Values(
        BadBmp {"empty.bmp", "the file is empty"}, BadBmp {"header-truncated.bmp", "truncated"},
        BadBmp {"truncated-24bit.bmp", "truncated"}, BadBmp {"huge-dimensions.bmp", "too large"},
        BadBmp {"overflow-dimensions.bmp", "too large"}, BadBmp {"lowest-height.bmp", "too large"},
        BadBmp {"huge-row-no-data.bmp", "truncated"}, BadBmp {"zero-width.bmp", "no pixels"},
        BadBmp {"zero-height.bmp", "no pixels"}, BadBmp {"negative-width.bmp", "no pixels"},
        BadBmp {"palette-index-oob.bmp", "outside the palette"}, BadBmp {"palette-into-pixels.bmp", "damaged"},
        BadBmp {"lying-offset.bmp", "truncated"}, BadBmp {"offset-inside-header.bmp", "damaged"},
        BadBmp {"rle8-overrun.bmp", "damaged"}, BadBmp {"rle8-past-picture.bmp", "damaged"},
        BadBmp {"rle8-delta-past-row.bmp", "damaged"}, BadBmp {"rle8-truncated.bmp", "truncated"},
        BadBmp {"rle8-missing-end.bmp", "truncated"}, BadBmp {"rle8-top-down.bmp", "damaged"},
        BadBmp {"rle-size-lies.bmp", "truncated"}, BadBmp {"rle4-overrun.bmp", "damaged"},
        BadBmp {"rle4-palette-index-oob.bmp", "outside the palette"},
        BadBmp {"unsupported-compression.bmp", "compression (5) is not supported"},
        BadBmp {"bad-bit-count.bmp", "depth of 7 bits is not supported"}, BadBmp {"bitfields-on-24bit.bmp", "damaged"},
        BadBmp {"bitfields-scattered-mask.bmp", "damaged"},
        BadBmp {"os2-v2-huffman.bmp", "compression (3) is not supported"}, BadBmp {"rle8-too-wide.bmp", "too large"},
        BadBmp {"rle8-too-wide-end-only.bmp", "too large"}, BadBmp {"icon-named.bmp", "not a Windows bitmap"},
        BadBmp {"jpeg-named.bmp", "not a Windows bitmap"}, BadBmp {"not-a-picture.bmp", "not a Windows bitmap"}),
    [](const auto &info) { return TestName(info.param.file); });

// Qt's own reader as the reference for the files it reads.
TEST(BmpFile, ReadsTheSamePixelsAsQt)
{
    for (const char *name : {"os2-v2-24bit.bmp", "os2-core-24bit.bmp", "24bit.bmp", "8bit-8colours.bmp"}) {
        QImageReader reader(GoodFile(name), "bmp");
        const QImage qt = reader.read();
        ASSERT_FALSE(qt.isNull()) << name << ": " << reader.errorString().toStdString();
        // Images of different formats do not compare equal, so Qt's result is brought to 24 bits
        // first.
        EXPECT_EQ(ReadBmpFile(GoodFile(name)), qt.convertToFormat(QImage::Format_RGB888)) << name;
    }
}

// A run-length bitmap one row high whose runs end at once: the picture is
// as wide as the header says, or refused where QImage cannot make it.
QByteArray EmptyRunLengthBitmap(qint64 width)
{
    // File header, info header, a palette of two 4-byte entries and one 2-byte code: 64 bytes. The
    // zero fill supplies the fields not set below.
    QByteArray file(14 + 40 + 8 + 2, '\0');
    auto *b = reinterpret_cast<uchar *>(file.data());
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(file.size()), b + 2);
    // The pixel data starts right after the palette, at 62.
    qToLittleEndian<quint32>(14 + 40 + 8, b + 10);
    qToLittleEndian<quint32>(40, b + 14);
    qToLittleEndian<qint32>(qint32(width), b + 18);
    qToLittleEndian<qint32>(1, b + 22);
    qToLittleEndian<quint16>(1, b + 26);
    qToLittleEndian<quint16>(8, b + 28);
    qToLittleEndian<quint32>(1, b + 30); // RLE8
    qToLittleEndian<quint32>(2, b + 46); // two colours
    // The byte before it is 0 from the fill; 0 and 1 together form the code.
    b[file.size() - 1] = 1;              // end of the bitmap
    return file;
}

TEST(BmpFile, WidthsUpToWhatQImageHoldsOpenWiderAreRefused)
{
    qint64 widest = 1; // the widest 24-bit row QImage makes, found by halving
    // A step is kept only if QImage can make that width, so widest is at each moment a width that
    // works. Halving from 2^30 down to 1 finds the limit of the Qt in use without writing it down
    // here.
    for (qint64 step = qint64(1) << 30; step > 0; step /= 2) {
        if (!QImage(int(widest + step), 1, QImage::Format_RGB888).isNull())
            widest += step;
    }
    // One below the limit, the limit itself, two just above and one far beyond.
    for (const qint64 width : {widest - 1, widest, widest + 1, widest + 2, qint64(100000000)}) {
        const QByteArray file = EmptyRunLengthBitmap(width);
        if (width <= widest) {
            // The width comes from the header, since the data paints no pixel.
            EXPECT_EQ(ReadBmpData(file, "wide.bmp").width(), width);
            continue;
        }
        try {
            const Bitmap24 picture = ReadBmpData(file, "wide.bmp");
            // ADD_FAILURE does not leave the function, so the remaining widths are still tried.
            ADD_FAILURE() << width << " wide gave a picture of " << picture.width();
        } catch (const GlmError &error) {
            EXPECT_EQ(error.message(), "Cannot read the picture \"wide.bmp\": the picture is too large.") << width;
        }
    }
}

TEST(BmpFile, MissingFileFailsNamingIt)
{
    const QString path = BadFile("no-such-file.bmp");
    EXPECT_EQ(ReadError(path), "Cannot read the picture \"" + path + "\": the file does not exist.");
}

TEST(BmpFile, FolderAndOversizedFileFailBeforeReading)
{
    const QString folder = QStringLiteral(GLYPHMILL_TEST_DATA "/good");
    // A folder exists but is no file, so it gets a reason of its own rather than the one for a
    // missing path.
    EXPECT_EQ(ReadError(folder), "Cannot read the picture \"" + folder + "\": it is not a file.");
    QTemporaryDir dir;
    QFile huge(dir.filePath("huge.bmp"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(qint64(3) << 29)); // 1.5 GiB, sparse: nothing is written
    huge.close();
    // Its zero bytes are no bitmap signature, so this reason shows that the size was checked
    // before the content.
    EXPECT_TRUE(ReadError(huge.fileName()).endsWith("the picture is too large."));
}

TEST(BmpFile, DataReaderNamesTheGivenName)
{
    try {
        // The two signature bytes are right, so the complaint is about the missing header and not
        // about the kind of file.
        ReadBmpData(QByteArray("BM"), "memory.bmp");
        FAIL() << "no error";
    } catch (const GlmError &error) {
        EXPECT_EQ(error.message(), "Cannot read the picture \"memory.bmp\": the file is truncated.");
    }
}

// Seven wide, so every row needs padding; every pixel its own colour.
Bitmap24 Colourful(int width = 7, int height = 5)
{
    Bitmap24 picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        // Red follows the column and green the row, so a shift either way changes a pixel.
        for (int x = 0; x < width; ++x)
            picture.setPixelColor(x, y, QColor(x * 36, y * 60, 255 - x * 20 - y * 10));
    }
    return picture;
}

// Gives each test a temporary folder of its own, removed with the fixture, so files named alike do
// not meet.
class BmpWriterTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return mDir.filePath(name); }
    QTemporaryDir mDir;
};

TEST_F(BmpWriterTest, OurReaderReadsBackEveryPixel)
{
    const Bitmap24 picture = Colourful();
    WriteBmpFile(picture, path("out.bmp"));
    // Equal images must also agree in format, so this covers the reader's 24-bit result too.
    EXPECT_EQ(ReadBmpFile(path("out.bmp")), picture);
}

TEST_F(BmpWriterTest, QtReaderReadsBackEveryPixel)
{
    const Bitmap24 picture = Colourful();
    WriteBmpFile(picture, path("out.bmp"));
    QImageReader reader(path("out.bmp"), "bmp");
    const QImage read = reader.read();
    ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB888), picture);
}

// Every pixel of a large picture its own colour, so that a row out of place
// shows.
Bitmap24 Numbered(int width, int height, QImage::Format format)
{
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        // Rows are padded to four bytes in memory as well, so each start is asked for and not
        // counted on from the last.
        uchar *row = picture.scanLine(y);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = uchar(x);
            row[3 * x + 1] = uchar(y);
            // The high parts of both coordinates share one byte. Pixel (1500, 1999) gives 220, 207
            // and 7 * 40 + 5 = 285, which wraps to 29; in the 2000-row pictures the blocks of rows
            // start at 0, 40 and so on up to 240 and then 24, so their values do not meet.
            row[3 * x + 2] = uchar((y >> 8) * 40 + (x >> 8));
        }
    }
    return picture.convertToFormat(format);
}

// Rows go out a few megabytes at a time, the bottom row first: the large
// pictures take several pieces, the last one short; 32-bit pictures are
// written from their own rows.
TEST_F(BmpWriterTest, QtReadsBackEveryPixelOfLargeAnd32BitPictures)
{
    // A row of 1501 pixels is 4503 bytes and one of padding, about 9 MB over 2000 rows. The
    // one-pixel column is the other extreme: 3000 rows of 4 bytes, 12000 in all.
    const struct {
        int width;
        int height;
        QImage::Format format;
    } cases[] = {
        {7, 5, QImage::Format_RGB32},
        {1501, 2000, QImage::Format_RGB888},
        {1501, 2000, QImage::Format_RGB32},
        {1, 3000, QImage::Format_RGB32},
    };
    for (const auto &c : cases) {
        const Bitmap24 picture = Numbered(c.width, c.height, c.format);
        WriteBmpFile(picture, path("out.bmp"));
        QImageReader reader(path("out.bmp"), "bmp");
        const QImage read = reader.read();
        ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
        // Both sides go to 24 bits, as the 32-bit sources would differ by format alone.
        EXPECT_TRUE(read.convertToFormat(QImage::Format_RGB888) == picture.convertToFormat(QImage::Format_RGB888))
            << c.width << "x" << c.height << " format " << c.format;
        // There are 54 bytes of headers, then rows rounded up to four bytes: one pixel takes (3 +
        // 3) / 4 * 4 = 4, seven take 24.
        EXPECT_EQ(QFileInfo(path("out.bmp")).size(), 54 + (c.width * 3 + 3) / 4 * 4 * c.height);
    }
}

TEST_F(BmpWriterTest, WritesInfoHeaderAnd24BitRowsPaddedToFourBytes)
{
    WriteBmpFile(Colourful(), path("out.bmp"));
    QFile file(path("out.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const int stride = 24; // 7 pixels of 3 bytes, padded
    EXPECT_EQ(bytes.size(), 54 + stride * 5);
    EXPECT_EQ(bytes.mid(0, 2), "BM");
    // The info header follows the 14-byte file header, so the offsets here are 14 plus the place
    // of the field in it.
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 14), 40u); // header size
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 22), 5);    // positive: bottom-up
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), 24u); // bits a pixel
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 30), 0u);  // uncompressed
}

TEST_F(BmpWriterTest, OtherFormatsAreWrittenAs24Bits)
{
    const Bitmap24 picture = Colourful();
    // The colours are opaque, so dropping the alpha channel loses nothing and the source can be
    // compared.
    WriteBmpFile(picture.convertToFormat(QImage::Format_ARGB32), path("out.bmp"));
    EXPECT_EQ(ReadBmpFile(path("out.bmp")), picture);
}

TEST_F(BmpWriterTest, ReplacesAnExistingFile)
{
    WriteBmpFile(Colourful(9, 9), path("out.bmp"));
    // The second call must succeed on an existing path and leave its own picture there.
    WriteBmpFile(Colourful(3, 2), path("out.bmp"));
    EXPECT_EQ(ReadBmpFile(path("out.bmp")).size(), QSize(3, 2));
}

TEST_F(BmpWriterTest, FailuresNameTheFile)
{
    // The writer does not create missing folders; it throws, and the message names the full path
    // it was given.
    const QString missingFolder = path("no-folder/out.bmp");
    try {
        WriteBmpFile(Colourful(), missingFolder);
        FAIL() << "no error";
    } catch (const GlmError &error) {
        EXPECT_TRUE(error.message().startsWith("Cannot write the picture \"" + missingFolder + "\": "));
    }
    EXPECT_THROW(WriteBmpFile(Bitmap24(), path("empty.bmp")), GlmError);
    // A picture without pixels is refused and leaves no file of that name behind.
    EXPECT_FALSE(QFile::exists(path("empty.bmp")));
}
} // namespace
