/*
 * Checks the creation of the Output folder below the application path, which the fixture points at
 * a fresh temporary directory before a test and resets afterwards. The cases are an absent folder,
 * a folder that already holds a page, and a plain file in the folder's place.
 */
#include "convert/OutputFolder.h"
#include "platform/AppPath.h"
#include "platform/GlmError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class OutputFolderTest : public ::testing::Test {
protected:
    void SetUp() override { SetAppPathForTesting(mDir.path()); }
    // Runs before mDir is destroyed, so the application path does not outlive the directory it
    // names.
    void TearDown() override { SetAppPathForTesting(QString()); }

    QString output() const { return AppPath() + "Output"; }

    QTemporaryDir mDir;
};

TEST_F(OutputFolderTest, CreatesTheMissingFolder)
{
    CreateOutputFolder();
    EXPECT_TRUE(QFileInfo(output()).isDir());
}

TEST_F(OutputFolderTest, LeavesAPresentFolderAsItIs)
{
    ASSERT_TRUE(QDir().mkdir(output()));
    QFile page(output() + "/1234.html");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();

    EXPECT_NO_THROW(CreateOutputFolder());
    EXPECT_TRUE(QFile::exists(output() + "/1234.html"));
}

TEST_F(OutputFolderTest, FileNamedOutputCannotBeReplaced)
{
    QFile blocker(output());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();

    QString message;
    try {
        CreateOutputFolder();
    } catch (const GlmError &error) {
        message = error.message();
    }
    // The slash is the one AppPath() ends with, since output() adds none.
    EXPECT_EQ(message, "Cannot create" + mDir.path() + "/Output");
    EXPECT_TRUE(QFileInfo(output()).isFile());
}
} // namespace
