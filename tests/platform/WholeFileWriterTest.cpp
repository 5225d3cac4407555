/*
 * Checks a writer that replaces a file as a whole: Open, then any number of Write calls, then
 * Commit, before which the old contents stay in place. WriteWholeFile covers the same ground in
 * one call and fails with a message. The tests watch the target's bytes and permissions and list
 * the folder, so that a leftover temporary file would be noticed.
 */
#include "platform/WholeFileWriter.h"
#include "platform/GlmError.h"
#include "tests/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
QStringList entries(const QTemporaryDir &dir)
{
    // Hidden entries are listed too, or a temporary file whose name starts with a dot would go
    // unseen.
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

mode_t modeOf(const QString &path)
{
    struct stat info {};
    // The mask drops the file type and keeps the permission bits. A failed stat gives 0, which
    // matches none of the expected modes.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(WholeFileWriter, WritesInPiecesAndReplacesOnlyOnCommit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    StoreBytes(path, "old");
    WholeFileWriter file(path);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Write("<html>"));
    ASSERT_TRUE(file.Write(QByteArray(70000, 'x')));
    EXPECT_EQ(FileBytes(path), "old");
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(FileBytes(path), "<html>" + QByteArray(70000, 'x'));
    EXPECT_EQ(entries(dir), QStringList {"page.html"});
}

TEST(WholeFileWriter, AnAbandonedWriteLeavesTheOldFileAndNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("art.txt");
    StoreBytes(path, "old");
    {
        // The writer is destroyed at the end of this block without a Commit, which is what
        // abandons the write.
        WholeFileWriter file(path);
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("new"));
    }
    EXPECT_EQ(FileBytes(path), "old");
    EXPECT_EQ(entries(dir), QStringList {"art.txt"});
}

TEST(WholeFileWriter, AReplacementKeepsTheOldFilesPermissions)
{
    QTemporaryDir dir;
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0644), mode_t(0660)}) {
        const QString path = dir.filePath("ASCII.ini");
        StoreBytes(path, "old");
        // chmod sets the exact mode whatever the umask, so the comparison after the write is
        // reliable.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        WriteWholeFile(path, "new");
        EXPECT_EQ(modeOf(path), mode) << std::oct << mode;
        EXPECT_EQ(FileBytes(path), "new");
    }
}

TEST(WholeFileWriter, ANewFileGetsTheUsualPermissions)
{
    QTemporaryDir dir;
    // The umask belongs to the whole process, so it is put back right after the write. A mode of
    // 0666 without the bits of 022 is 0644.
    const mode_t mask = ::umask(022);
    WriteWholeFile(dir.filePath("new.txt"), "new");
    ::umask(mask);
    EXPECT_EQ(modeOf(dir.filePath("new.txt")), mode_t(0644));
}

TEST(WholeFileWriter, ALinkKeepsPointingAtTheReplacedFile)
{
    QTemporaryDir dir;
    StoreBytes(dir.filePath("real.ini"), "old");
    ASSERT_TRUE(QFile::link(dir.filePath("real.ini"), dir.filePath("ASCII.ini")));
    WriteWholeFile(dir.filePath("ASCII.ini"), "new");
    // Replacing the link itself would leave real.ini with the old text and a plain file in the
    // link's place.
    EXPECT_TRUE(QFileInfo(dir.filePath("ASCII.ini")).isSymLink());
    EXPECT_EQ(FileBytes(dir.filePath("real.ini")), "new");
    EXPECT_EQ(entries(dir), QStringList({"ASCII.ini", "real.ini"}));
}

TEST(WholeFileWriter, WhatCannotBeWrittenFailsWithTheNameAndLeavesNothing)
{
    const struct {
        const char *name;
        const char *reason;
    } cases[] = {
        {"folder", "Is a directory"},
        {"missing/art.txt", "No such file or directory"},
        {"plain/art.txt", "Not a directory"},
    };
    for (const auto &c : cases) {
        // A fresh folder for each case keeps the listing below exact.
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
        StoreBytes(dir.filePath("plain"), "a file, not a folder");
        const QString path = dir.filePath(c.name);
        WholeFileWriter file(path);
        // The chain stops at the first step that fails, so the test does not fix which of the
        // three it is.
        EXPECT_FALSE(file.Open() && file.Write("x") && file.Commit()) << c.name;
        EXPECT_EQ(file.ErrorString(), c.reason) << c.name;
        // Once a step has failed, later calls must fail as well.
        EXPECT_FALSE(file.Write("more")) << c.name;
        EXPECT_FALSE(file.Commit()) << c.name;
        EXPECT_EQ(entries(dir), QStringList({"folder", "plain"})) << c.name;
        // The one-call form names the path but not the system's reason.
        EXPECT_EQ(ErrorMessageOf([&] { WriteWholeFile(path, "x"); }), ("Unable to write to " + path).toStdString())
            << c.name;
    }
}
} // namespace
