#include "convert/SourceBitmap.h"
#include "platform/AppPath.h"
#include "platform/GlmError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {
const QString kGood = QStringLiteral(GLYPHMILL_TEST_DATA "/good/");

// The sizes tell the readers apart: the JPEG is 32 x 32, the GIF 4 x 9,
// the bitmap 5 x 3.
const QSize kJpegSize(32, 32), kGifSize(4, 9), kBmpSize(5, 3);

QString LoadError(const QString &path)
{
    try {
        LoadSourceBitmap(path);
    } catch (const GlmError &error) {
        return error.message();
    }
    return {};
}

class SourceBitmapTest : public ::testing::Test {
protected:
    // A copy of a good picture under a name of the test's choosing.
    QString copy(const char *goodFile, const QString &name) const
    {
        const QString path = mDir.filePath(name);
        EXPECT_TRUE(QFile::copy(kGood + goodFile, path)) << name.toStdString();
        return path;
    }
    QTemporaryDir mDir;
};

struct EndingCase {
    const char *goodFile;
    const char *name;
    QSize size;
};

class ReaderByEndingTest : public SourceBitmapTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(ReaderByEndingTest, EndingPicksTheReader)
{
    const Bitmap24 picture = LoadSourceBitmap(copy(GetParam().goodFile, GetParam().name));
    EXPECT_EQ(picture.size(), GetParam().size);
    EXPECT_EQ(picture.format(), QImage::Format_RGB888);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ReaderByEndingTest,
    ::testing::Values(
        EndingCase {"baseline.jpg", "photo.jpg", kJpegSize}, EndingCase {"baseline.jpg", "photo.JPG", kJpegSize},
        EndingCase {"baseline.jpg", "photo.Jpeg", kJpegSize}, EndingCase {"baseline.jpg", "xjpg", kJpegSize},
        EndingCase {"baseline.jpg", "photojPeG", kJpegSize}, EndingCase {"interlaced.gif", "anim.gif", kGifSize},
        EndingCase {"interlaced.gif", "anim.GiF", kGifSize}, EndingCase {"interlaced.gif", "xgif", kGifSize},
        EndingCase {"24bit.bmp", "grid.bmp", kBmpSize}, EndingCase {"24bit.bmp", "grid", kBmpSize},
        EndingCase {"24bit.bmp", "grid.gif.bmp", kBmpSize}, EndingCase {"24bit.bmp", "grid.dib", kBmpSize}),
    [](const auto &info) {
        std::string name;
        for (const char *c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST_F(SourceBitmapTest, BlanksAndControlCharactersAroundThePathAreIgnored)
{
    const QString path = copy("baseline.jpg", "photo.Jpeg");
    EXPECT_EQ(LoadSourceBitmap("  \t" + path + " \r\n").size(), kJpegSize);
}

TEST_F(SourceBitmapTest, OnlyCharactersUpToBlankAreTrimmed)
{
    // A no-break space is no blank here: the name ends in it, not in JPG, so
    // the bitmap reader gets the JPEG file and refuses it.
    const QString path = copy("baseline.jpg", QString("photo.jpg") + QChar(0x00A0));
    EXPECT_TRUE(LoadError(path).contains("not a Windows bitmap"));
}

TEST_F(SourceBitmapTest, OtherEndingsGoToTheBitmapReaderAndFail)
{
    for (const char *name : {"photo.jpe", "photo.ico", "photo.jfif"}) {
        const QString path = copy("baseline.jpg", name);
        EXPECT_EQ(LoadError(path), "Cannot read the picture \"" + path + "\": the file is not a Windows bitmap.")
            << name;
    }
}

TEST_F(SourceBitmapTest, DrivePathNamesAFileInTheProgramFolder)
{
    SetAppPathForTesting(mDir.path());
    copy("24bit.bmp", "sample.bmp");
    EXPECT_EQ(LoadSourceBitmap("c:\\sample.bmp").size(), kBmpSize);
    const QString missing = QDir(mDir.path()).filePath("missing.bmp");
    EXPECT_EQ(LoadError(" c:\\missing.bmp"), "Cannot read the picture \"" + missing + "\": the file does not exist.");
    SetAppPathForTesting(QString());
}

// Every file kept as bad, read by the reader its name picks, fails with a
// message naming it: none crashes or passes.
TEST(SourceBitmap, EveryBadFileFailsNamingIt)
{
    const QDir bad(QStringLiteral(GLYPHMILL_TEST_DATA "/bad"));
    const QStringList files = bad.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &file : files) {
        const QString path = bad.filePath(file);
        const QString message = LoadError(path);
        EXPECT_TRUE(message.startsWith("Cannot read the picture \"" + path + "\": ")) << file.toStdString();
    }
}
} // namespace
