/*
 * Saves a small drawing, an HTML page and an RTF document into a QTemporaryDir, then reads the
 * files back with Qt or byte by byte. The two naming functions are checked alone first, and
 * SavePictureOutput is then held to the extension it adds and the name it returns. Pictures and
 * RTF whose file cannot be created throw GlmError, while CopyHtmlFile fails in silence.
 */
#include "convert/SaveOutput.h"

#include "convert/RtfWriter.h"
#include "platform/GlmError.h"
#include "tests/FileBytes.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A drawing with colours on and between the six GIF levels.
Bitmap24 drawing()
{
    Bitmap24 picture = NewBitmap24(6, 4);
    const QRgb colours[] = {qRgb(255, 0, 0),    qRgb(0, 153, 255),   qRgb(100, 30, 240),
                            qRgb(20, 130, 180), qRgb(255, 255, 255), qRgb(0, 0, 0)};
    // Each row shifts the colours by one, so (5, 1) is red again, and rows written in the wrong
    // order would show.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x)
            picture.setPixel(x, y, colours[(x + y) % 6]);
    }
    return picture;
}

TEST(HtmlFileName, AppendsHtmlUnlessTheNameEndsWithItInAnyCase)
{
    // The dot counts too, so html becomes html.html, and only the end of the whole path is looked
    // at, not a folder's name.
    const char *cases[][2] = {
        {"page", "page.html"},      {"page.html", "page.html"},    {"page.HTML", "page.HTML"},
        {"page.Html", "page.Html"}, {"page.htm", "page.htm.html"}, {"/a/b.html/page", "/a/b.html/page.html"},
        {"html", "html.html"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HtmlFileName(c[0]), c[1]) << c[0];
}

TEST(AddFileExt, AppendsTheExtensionUnlessTheNameEndsWithExactlyIt)
{
    // Unlike HtmlFileName, this one heeds case, and it adds to another extension instead of
    // replacing it.
    const char *cases[][3] = {
        {"art", ".jpg", "art.jpg"},         {"art.jpg", ".jpg", "art.jpg"}, {"art.JPG", ".jpg", "art.JPG.jpg"},
        {"art.bmp", ".gif", "art.bmp.gif"}, {"art.bmp", ".bmp", "art.bmp"}, {"art.jpeg", ".jpg", "art.jpeg.jpg"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AddFileExt(c[0], c[1]), c[2]) << c[0] << " with " << c[1];
}

TEST(SavePictureOutput, EachFilterWritesItsFormatUnderItsExtension)
{
    QTemporaryDir dir;
    const struct {
        int filter;
        const char *name;
        const char *written;
        const char *format;
    } cases[] = {
        {1, "art", "art.jpg", "jpeg"},
        {2, "art.bmp", "art.bmp.gif", "gif"},
        {3, "art.bmp", "art.bmp", "bmp"},
    };
    for (const auto &c : cases) {
        const QString written = SavePictureOutput(drawing(), dir.filePath(c.name), c.filter);
        EXPECT_EQ(written, dir.filePath(c.written)) << c.filter;
        QImageReader reader(written);
        EXPECT_EQ(reader.format(), c.format) << c.filter;
        EXPECT_EQ(reader.size(), QSize(6, 4)) << c.filter;
    }
}

TEST(SavePictureOutput, AnotherFilterWritesNothing)
{
    QTemporaryDir dir;
    EXPECT_TRUE(SavePictureOutput(drawing(), dir.filePath("art"), 4).isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(SaveAsJpeg, QtReadsItBackWithTheColoursNearlyKept)
{
    QTemporaryDir dir;
    Bitmap24 picture = NewBitmap24(32, 16);
    picture.fill(QColor(200, 40, 90));
    SaveAsJpeg(picture, dir.filePath("art.jpg"));
    const QImage read(dir.filePath("art.jpg"));
    // ASSERT, because a failed load gives a null image with no pixel to read below.
    ASSERT_EQ(read.size(), QSize(32, 16));
    EXPECT_FALSE(read.isGrayscale());
    const QColor centre = read.pixelColor(16, 8);
    EXPECT_NEAR(centre.red(), 200, 4);
    EXPECT_NEAR(centre.green(), 40, 4);
    EXPECT_NEAR(centre.blue(), 90, 4);
}

TEST(SaveAsGif, QtReadsEveryPixelOnTheNearestOfTheSixLevels)
{
    QTemporaryDir dir;
    SaveAsGif(drawing(), dir.filePath("art.gif"));
    const QImage read(dir.filePath("art.gif"));
    ASSERT_EQ(read.size(), QSize(6, 4));
    // The levels are 51 apart. In the third colour 30 goes up to 51, 21 away, rather than down to
    // 0, 30 away; in the fourth 130 goes to 153 and 180 to 204.
    const QRgb expected[] = {qRgb(255, 0, 0),   qRgb(0, 153, 255),   qRgb(102, 51, 255),
                             qRgb(0, 153, 204), qRgb(255, 255, 255), qRgb(0, 0, 0)};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(read.pixel(x, y), expected[(x + y) % 6]) << x << "," << y;
    }
}

TEST(SavePictures, AFileThatCannotBeCreatedFails)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("no such folder/art");
    for (int filter : {1, 2, 3})
        EXPECT_THROW(SavePictureOutput(drawing(), missing, filter), GlmError) << filter;
}

TEST(CopyHtmlFile, CopiesByteForByteReplacingTheTarget)
{
    QTemporaryDir dir;
    // The size taken below keeps the bytes after the zero in the middle, which a C string would
    // lose, and drops only the literal's own end. The blank after \xfe ends that escape, since c,
    // a and f are hex digits.
    static const char bytes[] = "<html>\r\n\xff\xfe caf\xc3\xa9\n</html>\0tail";
    const QByteArray page(bytes, sizeof bytes - 1);
    StoreBytes(dir.filePath("page.html"), page);
    // Longer than the page, so a copy that did not cut the old file short would leave x at its
    // end.
    StoreBytes(dir.filePath("saved.html"), QByteArray(1000, 'x'));
    CopyHtmlFile(dir.filePath("page.html"), dir.filePath("saved.html"));
    EXPECT_EQ(FileBytes(dir.filePath("saved.html")), page);
}

TEST(CopyHtmlFile, AMissingPageReportsNothingAndLeavesTheTarget)
{
    QTemporaryDir dir;
    StoreBytes(dir.filePath("saved.html"), "old");
    EXPECT_NO_THROW(CopyHtmlFile(dir.filePath("gone.html"), dir.filePath("saved.html")));
    EXPECT_EQ(FileBytes(dir.filePath("saved.html")), "old");
    EXPECT_NO_THROW(CopyHtmlFile(dir.filePath("saved.html"), dir.filePath("no folder/saved.html")));
}

TEST(SaveRtfFile, WritesTheDocumentsRtf)
{
    QTemporaryDir dir;
    RtfDocument doc;
    doc.Rows = {"ab"};
    doc.Runs = {{0, 4, 0x0000FF, 0}};
    doc.FontName = "Liberation Mono";
    doc.FontSize = 10;
    // An older, longer file is replaced whole, and the name is used as given, without a new
    // extension.
    StoreBytes(dir.filePath("notes.doc"), QByteArray(5000, 'x'));
    SaveRtfFile(doc, dir.filePath("notes.doc"));
    EXPECT_EQ(FileBytes(dir.filePath("notes.doc")), WriteRtf(doc));
}

TEST(SaveRtfFile, AFileThatCannotBeCreatedFailsWithItsName)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("no such folder/notes");
    // Caught by hand because the message is looked into; FAIL marks the case where nothing is
    // thrown.
    try {
        SaveRtfFile(RtfDocument(), missing);
        FAIL() << "no error";
    } catch (const GlmError &error) {
        EXPECT_TRUE(error.message().contains(missing)) << error.what();
    }
}
} // namespace
