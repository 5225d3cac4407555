/*
 * Writes each kind of output file over an existing one on a disk with little room left, and checks
 * that the old bytes survive and the error names the path. The table from writers() drives all
 * three tests: the first proves the sizes the other two rely on, the second makes the writes fail,
 * the third gives enough room and expects the replacement. In the disk tests the old file is
 * stored first, and the write then runs inside RunWithRoom, with ErrorMessageOf turning the
 * outcome into text.
 */
#include "platform/BmpFile.h"
#include "platform/GifFile.h"
#include "platform/GlmError.h"
#include "platform/IniFile.h"
#include "platform/JpegFile.h"
#include "platform/Raster.h"
#include "platform/TextFile.h"
#include "tests/FileBytes.h"
#include "tests/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {
QStringList linesOfSize(qsizetype bytes)
{
    // Whole lines only: 8000 gives 125 lines and 40000 gives 625. Even without line breaks that is
    // 7750 and 38750 characters, on the right sides of the 4096 and 16384 limits tested below.
    return QStringList(bytes / 64, QString(62, u'#'));
}

// One write over an existing file, at a size: "small" stays inside the
// 16 KB that a buffered writer keeps before its first real write.
struct Writer {
    const char *name;
    const char *file;
    std::function<void(const QString &path, bool small)> write;
    // Selects the message expectedPrefix() builds; when false, the message has to equal that text
    // in full.
    bool pictureMessage;
};

const std::vector<Writer> &writers()
{
    // Built on the first call and shared by the tests, so the entries must not keep state between
    // writes.
    static const std::vector<Writer> all {
        {"settings", "ASCII.ini",
         [](const QString &path, bool small) {
             IniFile(path).WriteString("TextArt", "Source", QString(small ? 8000 : 40000, u'x'));
         },
         false},
        {"settings batch", "ASCII.ini",
         [](const QString &path, bool small) {
             IniFile ini(path);
             ini.WriteBatch([&] {
                 for (const char *key : {"FontName", "FontSize", "Italic", "Bold", "Effect", "Constrain"})
                     ini.WriteInteger("TextArt", key, 1);
                 // The long title gives the batch its size; the six numbers before it are only a
                 // few dozen bytes.
                 ini.WriteString("ConvertImage", "PageTitle", QString(small ? 8000 : 40000, u't'));
             });
         },
         false},
        {"text", "art.txt",
         [](const QString &path, bool small) { WriteTextLines(linesOfSize(small ? 8000 : 40000), path); }, false},
        {"bmp", "art.bmp", [](const QString &path, bool small) { WriteBmpFile(NoisePicture(small ? 50 : 120), path); },
         true},
        {"jpeg", "art.jpg",
         [](const QString &path, bool small) { WriteJpegFile(NoisePicture(small ? 60 : 200), path); }, true},
        {"gif", "art.gif", [](const QString &path, bool small) { WriteGifFile(NoisePicture(small ? 90 : 200), path); },
         true},
    };
    return all;
}

std::string expectedPrefix(const Writer &writer, const QString &path)
{
    // The picture text stops at the open bracket, because the reason that follows it is left
    // unchecked.
    return (writer.pictureMessage ? "Cannot write the picture \"" + path + "\": the file cannot be written ("
                                  : "Unable to write to " + path)
        .toStdString();
}

// 29 bytes repeated 20 times, 580 in all, so the old file cannot be mistaken for a new one, which
// has more than 4096.
const QByteArray kOldBytes = QByteArray("old bytes that must survive\r\n").repeated(20);
constexpr qint64 kRoom = 1024;

// The room a test leaves is less than every new file, and "small" files fit
// in the 16 KB a buffered writer holds back, so the failure comes at the end.
TEST(FullDiskWrite, TheNewFilesAreLargerThanTheRoomLeft)
{
    for (const Writer &writer : writers()) {
        for (const bool small : {true, false}) {
            QTemporaryDir dir;
            const QString path = dir.filePath(writer.file);
            writer.write(path, small);
            const qint64 size = QFileInfo(path).size();
            EXPECT_GT(size, 4096) << writer.name << (small ? " small" : " large");
            if (small)
                EXPECT_LT(size, 16384) << writer.name;
            else
                EXPECT_GT(size, 16384) << writer.name;
        }
    }
}

TEST(FullDiskWrite, AFailedWriteKeepsTheOldFileWholeAndSaysSo)
{
    for (const FullDiskKind kind : FullDisk::AvailableKinds()) {
        for (const Writer &writer : writers()) {
            for (const bool small : {true, false}) {
                SCOPED_TRACE(std::string(FullDiskKindName(kind)) + " " + writer.name + (small ? " small" : " large"));
                // A new disk for each case, so nothing left by one writer can take room from the
                // next.
                FullDisk disk(kind);
                ASSERT_TRUE(disk.usable());
                const QString path = disk.filePath(writer.file);
                StoreBytes(path, kOldBytes);

                const std::string message =
                    disk.RunWithRoom(kRoom, [&] { return ErrorMessageOf([&] { writer.write(path, small); }); });

                EXPECT_EQ(message.substr(0, expectedPrefix(writer, path).size()), expectedPrefix(writer, path));
                if (!writer.pictureMessage) {
                    EXPECT_EQ(message, expectedPrefix(writer, path));
                }
                // Compared inside EXPECT_TRUE so that a failure prints the size and not the bytes.
                EXPECT_TRUE(FileBytes(path) == kOldBytes) << "now " << QFileInfo(path).size() << " bytes";
                // Hidden files are listed too, so a leftover temporary file with a leading dot
                // would also fail the test.
                EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                          QStringList {QString::fromLatin1(writer.file)});
            }
        }
    }
}

TEST(FullDiskWrite, AWriteThatFitsReplacesTheOldFile)
{
    for (const FullDiskKind kind : FullDisk::AvailableKinds()) {
        for (const Writer &writer : writers()) {
            SCOPED_TRACE(std::string(FullDiskKindName(kind)) + " " + writer.name);
            FullDisk disk(kind);
            ASSERT_TRUE(disk.usable());
            const QString path = disk.filePath(writer.file);
            StoreBytes(path, kOldBytes);

            const std::string message =
                disk.RunWithRoom(256 * 1024, [&] { return ErrorMessageOf([&] { writer.write(path, false); }); });

            EXPECT_EQ(message, "success");
            // More than the 580 old bytes, so the new content really took their place.
            EXPECT_GT(QFileInfo(path).size(), 16384);
            EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                      QStringList {QString::fromLatin1(writer.file)});
        }
    }
}
} // namespace
