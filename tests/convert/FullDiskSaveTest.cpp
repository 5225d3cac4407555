/*
 * Checks that saving to a disk that runs full leaves earlier files as they were and no stray file
 * behind. Each test prepares its files on a FullDisk, runs just the save inside RunWithRoom, then
 * compares the error text, the old bytes and the folder listing. The first test guards the others
 * by checking that the RTF documents they save are larger than the room they get.
 */
#include "convert/HtmlPage.h"
#include "convert/RtfWriter.h"
#include "convert/SaveOutput.h"
#include "platform/AppPath.h"
#include "platform/GlmError.h"
#include "platform/Raster.h"
#include "tests/FileBytes.h"
#include "tests/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// Rows of one colour each, so the RTF holds a colour table entry per row.
RtfDocument documentOfRows(int rows)
{
    RtfDocument doc;
    doc.FontName = "Liberation Mono";
    doc.FontSize = 9;
    for (int y = 0; y < rows; ++y) {
        // A row has 100 characters, but runs start 102 apart: row 1 starts at 102, row 2 at 204.
        // The two extra positions belong to the run of the row before.
        doc.Rows.append(QString(100, u'#'));
        doc.Runs.push_back({y * 102, 102, TColor(y * 0x010203), 0});
    }
    return doc;
}

// 17 bytes repeated 30 times make 510, and the text is unlike anything the saves write, so a cut
// or partly overwritten file shows up in the comparison.
const QByteArray kOldBytes = QByteArray("an earlier save\r\n").repeated(30);
constexpr qint64 kRoom = 1024;

// "small" stays inside the 16 KB a buffered writer holds back, "large" not;
// both are more than the room a full disk leaves.
TEST(FullDiskSave, TheSavedFilesAreLargerThanTheRoomLeft)
{
    // The lower bound keeps the small document well above kRoom. If it shrank below 1024 bytes,
    // the save could succeed and the failure tests would have nothing to observe.
    EXPECT_GT(WriteRtf(documentOfRows(40)).size(), 4096);
    EXPECT_LT(WriteRtf(documentOfRows(40)).size(), 16384);
    EXPECT_GT(WriteRtf(documentOfRows(400)).size(), 16384);
}

TEST(FullDiskSave, AFailedRtfSaveKeepsTheOldFileAndSaysSo)
{
    for (const FullDiskKind kind : FullDisk::AvailableKinds()) {
        for (const int rows : {40, 400}) {
            SCOPED_TRACE(std::string(FullDiskKindName(kind)) + " rows " + std::to_string(rows));
            FullDisk disk(kind);
            ASSERT_TRUE(disk.usable());
            const QString path = disk.filePath("art.rtf");
            // Stored before the room is limited, so that only the save itself meets the full disk.
            StoreBytes(path, kOldBytes);

            const std::string message = disk.RunWithRoom(
                kRoom, [&] { return ErrorMessageOf([&] { SaveRtfFile(documentOfRows(rows), path); }); });

            EXPECT_EQ(message, "Unable to write to " + path.toStdString());
            // Compared inside EXPECT_TRUE so that a failure prints the size now found instead of
            // both byte arrays.
            EXPECT_TRUE(FileBytes(path) == kOldBytes) << "now " << QFileInfo(path).size() << " bytes";
            // Hidden files are listed too, so a temporary file left beside the target would fail
            // the test even under a dotted name.
            EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"art.rtf"});
        }
    }
}

// The copy reports nothing, but must not cut the file it replaces.
TEST(FullDiskSave, AFailedHtmlCopyKeepsTheOldFile)
{
    for (const FullDiskKind kind : FullDisk::AvailableKinds()) {
        SCOPED_TRACE(FullDiskKindName(kind));
        FullDisk disk(kind);
        ASSERT_TRUE(disk.usable());
        const QString page = disk.filePath("page.html");
        const QString saved = disk.filePath("saved.html");
        // 8000 bytes cannot fit into the 1024 left, so the copy has to fail partway or earlier.
        StoreBytes(page, QByteArray(8000, 'p'));
        StoreBytes(saved, kOldBytes);

        disk.RunWithRoom(kRoom, [&] { return ErrorMessageOf([&] { CopyHtmlFile(page, saved); }); });

        EXPECT_TRUE(FileBytes(saved) == kOldBytes) << "now " << QFileInfo(saved).size() << " bytes";
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"page.html", "saved.html"}));
    }
}

class FullDiskHtmlPageTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends the test early, so the folder set by prepare does not carry
    // over into later tests.
    void TearDown() override { SetAppPathForTesting(QString()); }

    static void prepare(const FullDisk &disk)
    {
        // Has to come first, because the two lines below build their paths from AppPath(). They
        // add names without a slash, so AppPath() must end in one.
        SetAppPathForTesting(disk.path());
        ASSERT_TRUE(QFile::copy(GLYPHMILL_SOURCE_DIR "/resources/Template.html", AppPath() + "Template.html"));
        ASSERT_TRUE(QDir().mkdir(AppPath() + "Output"));
    }
};

TEST_F(FullDiskHtmlPageTest, AFailedPageLeavesNoPageBehind)
{
    rImgInfo info;
    info.FontName = "Courier New";
    info.FontSize = 9;
    info.CustomChar = "Glyphmill";
    for (const FullDiskKind kind : FullDisk::AvailableKinds()) {
        for (const int side : {12, 60}) {
            SCOPED_TRACE(std::string(FullDiskKindName(kind)) + " side " + std::to_string(side));
            FullDisk disk(kind);
            ASSERT_TRUE(disk.usable());
            prepare(disk);

            const std::string message = disk.RunWithRoom(
                kRoom, [&] { return ErrorMessageOf([&] { BuildHtmlOutput(NoisePicture(side), info, {}); }); });

            // The page's number is not known beforehand, so the message is matched by a pattern.
            // The folder is escaped because a path may hold characters with a meaning in patterns,
            // such as a dot.
            const QRegularExpression expected("^Unable to write to " + QRegularExpression::escape(AppPath())
                                              + "Output/[0-9]+\\.html$");
            EXPECT_TRUE(expected.match(QString::fromStdString(message)).hasMatch()) << message;
            EXPECT_EQ(QDir(AppPath() + "Output").entryList(QDir::Files | QDir::Hidden), QStringList());
        }
    }
}
} // namespace
