/*
 * Exercises JPEG reading and writing against files on disk, pictures encoded in memory and Qt's
 * own reader as the reference. Reading tests compare pixels with known colours or with Qt's
 * result, and bad files are judged by the text of the error. Writing tests put a small picture of
 * flat blocks into a temporary folder, then look at the raw marker segments or read the file back.
 * Pixel checks rely on the RGB888 layout, so pictures are brought to that format, or checked for
 * it, before their bytes are compared.
 */
#include "platform/JpegFile.h"
#include "platform/GlmError.h"
#include "tests/platform/PictureTestFiles.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
// JPEG is lossy: a colour counts as right within a few steps a channel.
::testing::AssertionResult Near(const Bitmap24 &picture, int x, int y, QColor expected, int tolerance = 6)
{
    // RGB888 holds red, green and blue in three successive bytes, so pixel 27 starts at byte 81 of
    // its row. Coordinates are not checked here, so callers first assert the picture's size.
    const uchar *p = picture.constScanLine(y) + x * 3;
    const QColor actual(p[0], p[1], p[2]);
    if (std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << actual.name().toStdString()
                                         << ", not " << expected.name().toStdString();
}

QString ReadError(const QString &path)
{
    // This overload hides the global two-argument template from ordinary lookup. The call still
    // finds it by argument-dependent lookup, because QString is a global type.
    return ReadError(ReadJpegFile, path);
}

// The gray flag selects which set of expected colours the test compares with.
struct GoodJpeg {
    std::string file;
    bool gray;
};

class GoodJpegTest : public ::testing::TestWithParam<GoodJpeg> {};

// Each file is 32 x 32 in four quarters: red, green, blue, white from the
// top left; the gray one is 64 on the left and 192 on the right.
TEST_P(GoodJpegTest, ReadsQuartersAs24BitRgb)
{
    // Pixels 4 and 27 lie well inside their quarters, away from the border at 16 where lossy
    // coding can mix neighbouring colours.
    const Bitmap24 picture = ReadJpegFile(GoodFile(GetParam().file));
    // These must be ASSERT checks: another format or a smaller picture would make the byte reads
    // in Near wrong or out of range.
    ASSERT_EQ(picture.format(), QImage::Format_RGB888);
    ASSERT_EQ(picture.size(), QSize(32, 32));
    if (GetParam().gray) {
        EXPECT_TRUE(Near(picture, 4, 4, QColor(64, 64, 64)));
        EXPECT_TRUE(Near(picture, 27, 27, QColor(192, 192, 192)));
        return;
    }
    EXPECT_TRUE(Near(picture, 4, 4, Qt::red));
    EXPECT_TRUE(Near(picture, 27, 4, Qt::green));
    EXPECT_TRUE(Near(picture, 4, 27, Qt::blue));
    EXPECT_TRUE(Near(picture, 27, 27, Qt::white));
}

// GoogleTest takes only letters, digits and underscores in a parameter name, so TestName turns
// cmyk-adobe.jpg into cmyk_adobe_jpg. Two files whose names differ only in punctuation would
// clash.
INSTANTIATE_TEST_SUITE_P(Files, GoodJpegTest,
                         ::testing::Values(GoodJpeg {"baseline.jpg", false}, GoodJpeg {"progressive.jpg", false},
                                           GoodJpeg {"baseline-no-end-marker.jpg", false}, GoodJpeg {"gray.jpg", true},
                                           GoodJpeg {"cmyk-adobe.jpg", false}, GoodJpeg {"cmyk-no-adobe.jpg", false},
                                           GoodJpeg {"ycck.jpg", false}),
                         [](const auto &info) { return TestName(info.param.file); });

// The reason is a fragment looked for anywhere in the message, not the whole text.
struct BadJpeg {
    std::string file;
    QString reason;
};

class BadJpegTest : public ::testing::TestWithParam<BadJpeg> {};

TEST_P(BadJpegTest, FailsWithMessageNamingTheFile)
{
    const QString path = BadFile(GetParam().file);
    // Makes sure that the error comes from the file's contents and not from a missing test file.
    ASSERT_TRUE(QFile::exists(path));
    const QString message = ReadError(path);
    // If the file loads after all, ReadError returns an empty string and both checks fail.
    EXPECT_TRUE(message.startsWith("Cannot read the picture \"" + path + "\": ")) << message.toStdString();
    EXPECT_TRUE(message.contains(GetParam().reason)) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadJpegTest,
    ::testing::Values(BadJpeg {"empty.jpg", "the file is empty"}, BadJpeg {"only-start-marker.jpg", "truncated"},
                      BadJpeg {"truncated.jpg", "truncated"}, BadJpeg {"bmp-named.jpg", "not a JPEG picture"},
                      BadJpeg {"huge-dimensions.jpg", "too large"}, BadJpeg {"zero-height.jpg", "no pixels"}),
    [](const auto &info) { return TestName(info.param.file); });

// The largest difference of any channel of any pixel, or the largest int
// when the sizes differ.
int LargestDifference(const Bitmap24 &ours, const QImage &reference)
{
    // Both pictures need the same three-byte layout before bytes can be compared by index.
    const QImage rgb = reference.convertToFormat(QImage::Format_RGB888);
    // The largest int exceeds any tolerance a caller uses, so a wrong size fails the same check as
    // wrong pixels.
    if (ours.size() != rgb.size())
        return std::numeric_limits<int>::max();
    int largest = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        // The loop stops at width * 3 because rows are padded to four bytes, and the padding holds
        // no picture data.
        for (int i = 0; i < rgb.width() * 3; ++i)
            largest = std::max(largest, std::abs(ours.constScanLine(y)[i] - rgb.constScanLine(y)[i]));
    }
    return largest;
}

class JpegLikeQtTest : public ::testing::TestWithParam<std::string> {};

// Damage libjpeg warns about but decodes past: Qt's reader, the reference,
// shows the picture, and so must we, with the same pixels.
TEST_P(JpegLikeQtTest, ShowsWhatQtShows)
{
    const QString path = GoodFile(GetParam());
    QImageReader reader(path, "jpeg");
    const QImage qt = reader.read();
    ASSERT_FALSE(qt.isNull()) << reader.errorString().toStdString();
    // One step a channel is allowed.
    EXPECT_LE(LargestDifference(ReadJpegFile(path), qt), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, JpegLikeQtTest,
                         ::testing::Values("baseline.jpg", "progressive.jpg", "corrupt-scan.jpg", "cut-short.jpg",
                                           "premature-end.jpg", "sequential-odd-scan-header.jpg", "repeated-scan.jpg",
                                           "progressive-cut-short.jpg"),
                         [](const auto &info) { return TestName(info.param); });

// A progressive picture tall enough that its coefficients span several
// chunks, given back as the rows come out: the same pixels as Qt's reader.
TEST(JpegFile, TallProgressivePictureReadsLikeQt)
{
    const int width = 1024, height = 1536;
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // The error handler has to be in place before jpeg_create_compress, which can already report
    // errors through it.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0, libjpeg allocates the memory itself and leaves it to the
    // caller to free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it is set first. The progressive scan script is
    // built from the components the defaults set up, so it comes after them.
    jpeg_set_defaults(&info);
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(width * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red and green each cover the full range: 1023 / 4 and 1535 / 6 are both 255. Blue
            // changes from pixel to pixel, which gives the scans fine detail to carry.
            row[x * 3] = uchar(x / 4);
            row[x * 3 + 1] = uchar(y / 6);
            row[x * 3 + 2] = uchar((x ^ y) & 0xFF);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // The buffer pointer and size are final only after this call, and destroying the compressor
    // does not free the buffer.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // QByteArray copies the bytes, so the buffer can be freed on the next line.
    const QByteArray file(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    const QImage qt = QImage::fromData(file, "jpeg");
    ASSERT_FALSE(qt.isNull());
    // No tolerance here: both readers decode the same bytes and must agree exactly.
    EXPECT_EQ(LargestDifference(ReadJpegData(file, "tall.jpg"), qt), 0);
}

// Cut inside a table between two scans: a real error, which Qt's reader
// refuses too.
TEST(JpegFile, ProgressiveFileCutShortFails)
{
    QFile file(GoodFile("progressive.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_THROW(ReadJpegData(bytes.left(bytes.size() * 2 / 3), "cut.jpg"), GlmError);
    EXPECT_TRUE(QImage::fromData(bytes.left(bytes.size() * 2 / 3), "jpeg").isNull());
}

Bitmap24 Blocks()
{
    // Flat 16 x 16 blocks, so the lossy round trip keeps each colour.
    Bitmap24 picture(48, 32, QImage::Format_RGB888);
    // The index is block row times three plus block column. Pixel (40, 24) gives 1 * 3 + 2 = 5,
    // the brown, and (24, 24) gives 4, black.
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::white, Qt::black, QColor(200, 120, 40)};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 48; ++x)
            picture.setPixelColor(x, y, colours[(y / 16) * 3 + x / 16]);
    }
    return picture;
}

// The marker segment that starts with 0xFF and code, or empty.
QByteArray Segment(const QByteArray &file, uchar code)
{
    // Takes the first match only. After the two marker bytes comes a big-endian length that counts
    // its own two bytes, so a length of 67 leaves 65 bytes of content, starting four bytes after
    // the marker.
    const qsizetype at = file.indexOf(QByteArray("\xFF") + char(code));
    if (at < 0)
        return {};
    const int length = (uchar(file[at + 2]) << 8) | uchar(file[at + 3]);
    return file.mid(at + 4, length - 2);
}

// Each test gets its own fixture and so an empty folder, which is what lets tests assert that
// out.jpg does not exist after a failed write.
class JpegWriterTest : public ::testing::Test {
protected:
    QString path() const { return mDir.filePath("out.jpg"); }
    QByteArray written() const
    {
        // A file that cannot be opened gives empty bytes, in which Segment finds nothing.
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir mDir;
};

TEST_F(JpegWriterTest, QtReaderReadsItBack)
{
    WriteJpegFile(Blocks(), path());
    QImageReader reader(path(), "jpeg");
    const QImage read = reader.read();
    ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
    const Bitmap24 rgb = read.convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(rgb.size(), QSize(48, 32));
    EXPECT_TRUE(Near(rgb, 8, 8, Qt::red));
    EXPECT_TRUE(Near(rgb, 40, 8, Qt::blue));
    EXPECT_TRUE(Near(rgb, 40, 24, QColor(200, 120, 40)));
}

TEST_F(JpegWriterTest, BaselineThreeComponentsQuality90)
{
    WriteJpegFile(Blocks(), path());
    const QByteArray file = written();
    const QByteArray frame = Segment(file, 0xC0); // baseline frame header
    ASSERT_FALSE(frame.isEmpty());
    EXPECT_TRUE(Segment(file, 0xC2).isEmpty()); // no progressive frame
    // The frame content starts with one byte of precision and two each for height and width, which
    // puts the component count at index 5.
    EXPECT_EQ(uchar(frame[5]), 3);              // components
    // Quality 90 scales the standard luminance table to 20 %: its first
    // entry, 16, becomes 3.
    const QByteArray tables = Segment(file, 0xDB);
    // One byte of precision and table number comes before the 64 entries, so the first entry is at
    // index 1. In whole numbers it is (16 * 20 + 50) / 100 = 3.
    ASSERT_GE(tables.size(), 65);
    EXPECT_EQ(uchar(tables[1]), 3);
}

TEST_F(JpegWriterTest, OurReaderReadsItBack)
{
    // Four-byte RGB32 input shows that the writer copes with a layout other than RGB888.
    WriteJpegFile(Blocks().convertToFormat(QImage::Format_RGB32), path());
    const Bitmap24 read = ReadJpegFile(path());
    ASSERT_EQ(read.size(), QSize(48, 32));
    EXPECT_TRUE(Near(read, 24, 24, Qt::black));
}

TEST_F(JpegWriterTest, FailuresNameTheFile)
{
    const QString missingFolder = mDir.filePath("no-folder/out.jpg");
    try {
        WriteJpegFile(Blocks(), missingFolder);
        // Without this line a write that raised no error would pass the test.
        FAIL() << "no error";
    } catch (const GlmError &error) {
        EXPECT_TRUE(error.message().startsWith("Cannot write the picture \"" + missingFolder + "\": "));
    }
    // A null picture must be refused before out.jpg comes into being.
    EXPECT_THROW(WriteJpegFile(Bitmap24(), path()), GlmError);
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(JpegWriterTest, PictureTooWideForJpegFailsWithoutWriting)
{
    // JPEG stores each side in 16 bits, at most 65535, so a width of 70000 cannot be expressed.
    EXPECT_THROW(WriteJpegFile(Bitmap24(70000, 1, QImage::Format_RGB888), path()), GlmError);
    EXPECT_FALSE(QFile::exists(path()));
}
} // namespace
