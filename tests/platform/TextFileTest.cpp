/*
 * Checks writing lines of text, both as bytes in memory and as a file on disk, together with
 * replacing a file and failing on a bad path.
 */
#include "platform/TextFile.h"
#include "platform/GlmError.h"
#include "tests/FileBytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
TEST(TextFile, EachLineEndsWithCarriageReturnAndLineFeedInUtf8)
{
    QTemporaryDir dir;
    // The last line gets its ending too, so one empty line gives two bytes, while an empty list
    // gives an empty file.
    const struct {
        QStringList lines;
        QByteArray bytes;
    } cases[] = {
        {{"  MM", "tt##"}, "  MM\r\ntt##\r\n"},
        {{"a ", "  "}, "a \r\n  \r\n"},
        {{""}, "\r\n"},
        {{"", ""}, "\r\n\r\n"},
        {{}, ""},
        {{QString::fromUtf8("é中")}, "\xc3\xa9\xe4\xb8\xad\r\n"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TextFileBytes(c.lines), c.bytes) << c.lines.join('|').toStdString();
        // The same path serves each case, so later cases also overwrite earlier ones.
        WriteTextLines(c.lines, dir.filePath("notes.txt"));
        EXPECT_EQ(FileBytes(dir.filePath("notes.txt")), c.bytes) << c.lines.join('|').toStdString();
    }
}

TEST(TextFile, ReplacesAnExistingLongerFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("art.txt");
    WriteTextLines({"old text that is longer"}, path);
    WriteTextLines({"#!"}, path);
    // Any tail of the longer text would show up here.
    EXPECT_EQ(FileBytes(path), QByteArray("#!\r\n"));
}

TEST(TextFile, AFileThatCannotBeCreatedFailsWithItsPath)
{
    QTemporaryDir dir;
    // The folder "missing" is never made, so the file cannot be created.
    const QString path = dir.filePath("missing/art.txt");
    try {
        WriteTextLines({"a"}, path);
        FAIL() << "no error";
    } catch (const GlmError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to write to ") + path);
    }
    EXPECT_FALSE(QFile::exists(path));
}
} // namespace
