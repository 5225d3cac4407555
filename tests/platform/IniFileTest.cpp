/*
 * Checks IniFile on a real file in a temporary folder, from the reading of values to the exact
 * bytes a write leaves. The tests put content in place with store() and look at the result with
 * stored(), both of which go around IniFile, so its reading and writing are judged separately. The
 * later tests cover writes that must fail, then batches and the reuse of an earlier reading, where
 * FolderEvents counts how often the file is opened and replaced. Those last ones depend on the
 * file's times, so the waits between their steps matter.
 */
#include "platform/IniFile.h"
#include "platform/GlmError.h"
#include "tests/FolderEvents.h"
#include "tests/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace {
class IniFileTest : public ::testing::Test {
protected:
    QString path() const { return mDir.filePath("ASCII.ini"); }

    // Rewrites the file in place, as another program might, and byte for byte, since it is not
    // opened in text mode. The file is closed on return, so the content is there for the next
    // read. A failed ASSERT_TRUE leaves only this function and the calling test goes on.
    void store(const QByteArray &content) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // A file that is missing or cannot be opened gives the same empty result as an empty file.
    QByteArray stored() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The message of the GlmError a write throws, or "" when it succeeds.
    static QString writeError(IniFile &ini)
    {
        try {
            ini.WriteString("TextArt", "Source", "LOVE");
        } catch (const GlmError &error) {
            return error.message();
        }
        return {};
    }

    // Has to stay above mIni: members are initialised in the order of their declaration, and the
    // path given to mIni comes from this folder.
    QTemporaryDir mDir;
    IniFile mIni {path()};
};

TEST_F(IniFileTest, MissingFileGivesEveryDefaultAndFirstWriteCreatesIt)
{
    EXPECT_EQ(mIni.ReadString("TextArt", "Source", "LOVE"), "LOVE");
    EXPECT_EQ(mIni.ReadInteger("FreeDraw", "Width", 60), 60);
    EXPECT_TRUE(mIni.ReadBool("TextArt", "Constrain", true));
    // The three reads above must not have created the file.
    EXPECT_FALSE(QFile::exists(path()));

    // 60 is also the default used in the read above, and it is stored all the same.
    mIni.WriteInteger("FreeDraw", "Width", 60);
    EXPECT_EQ(stored(), QByteArray("[FreeDraw]\nWidth=60\n"));
}

TEST_F(IniFileTest, EachTypeReadsBackWhatWasWritten)
{
    mIni.WriteString("TextArt", "Source", "I love you");
    mIni.WriteInteger("FreeDraw", "Height", -32768);
    mIni.WriteBool("TextArt", "Joint", true);
    mIni.WriteBool("TextArt", "Hori", false);

    EXPECT_EQ(mIni.ReadString("TextArt", "Source", "LOVE"), "I love you");
    EXPECT_EQ(mIni.ReadInteger("FreeDraw", "Height", 20), -32768);
    EXPECT_TRUE(mIni.ReadBool("TextArt", "Joint", false));
    EXPECT_FALSE(mIni.ReadBool("TextArt", "Hori", true));
    // Joint and Hori were written after FreeDraw had been added, yet they stand in their own
    // section, ahead of it.
    EXPECT_EQ(stored(),
              QByteArray("[TextArt]\nSource=I love you\nJoint=1\nHori=0\n"
                         "[FreeDraw]\nHeight=-32768\n"));
}

TEST_F(IniFileTest, MissingSectionOrKeyGivesDefaultButEmptyValueGivesEmptyText)
{
    store("[TextArt]\nSource=\nFontSize=\n");
    EXPECT_EQ(mIni.ReadString("TextArt", "Source", "LOVE"), "");
    EXPECT_EQ(mIni.ReadString("TextArt", "ForeGround", "@"), "@");
    EXPECT_EQ(mIni.ReadString("FreeDraw", "Source", "LOVE"), "LOVE");
    // An empty value is a valid text but not a number, so only the integer read falls back to its
    // default.
    EXPECT_EQ(mIni.ReadInteger("TextArt", "FontSize", 4), 4);
}

TEST_F(IniFileTest, TextIsTrimmedAndLosesOnePairOfQuotes)
{
    // Blanks outside the quotes go and blanks inside them stay. Quotes go only as a matching pair
    // around the text, and only one pair, so a lone quote or two different ones are kept.
    const struct {
        QByteArray stored;
        QString read;
    } cases[] = {
        {"  padded value \t", "padded value"},
        {"\"double\"", "double"},
        {"'single'", "single"},
        {"\" kept blanks \"", " kept blanks "},
        {"\"\"quoted twice\"\"", "\"quoted twice\""},
        {"\"mixed'", "\"mixed'"},
        {"\"", "\""},
        {"\"\"", ""},
        {"a=b", "a=b"},
    };
    for (const auto &c : cases) {
        store("[S]\nK=" + c.stored + "\n");
        EXPECT_EQ(mIni.ReadString("S", "K", "def"), c.read) << c.stored.constData();
    }
}

TEST_F(IniFileTest, LongValuesAreCutTo2047Characters)
{
    // 2048 is the first length that loses a character. The last case has 2049 characters on disk,
    // 2047 of them between the quotes.
    const struct {
        QByteArray stored;
        qsizetype length;
    } cases[] = {
        {QByteArray(2047, 'a'), 2047},
        {QByteArray(2048, 'a'), 2047},
        {QByteArray(5000, 'a'), 2047},
        {'"' + QByteArray(2047, 'a') + '"', 2047},
    };
    for (const auto &c : cases) {
        store("[S]\nK=" + c.stored + "\n");
        EXPECT_EQ(mIni.ReadString("S", "K", "").size(), c.length) << c.stored.size();
    }
}

TEST_F(IniFileTest, NumbersReadInDecimalOrHexAndOtherTextGivesDefault)
{
    // Hex digits give the 32 bits of the number, so $FFFFFFFF is -1 and $80000000 the smallest
    // int. Decimal text must fit the signed range, so 2147483648 gives the default, as does
    // $100000000, which needs 33 bits. The default, 99, is not the value of any valid case, so it
    // shows that the text was refused as a whole: 10abc does not read as 10.
    const struct {
        QByteArray stored;
        int read;
    } cases[] = {
        {"10", 10},
        {"+10", 10},
        {"-10", -10},
        {"0x0A", 10},
        {"0X0a", 10},
        {"$A", 10},
        {"xA", 10},
        {"XA", 10},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {" 7 ", 7},
        {"10abc", 99},
        {"", 99},
        {"$", 99},
        {"0x", 99},
        {"2147483648", 99},
        {"$100000000", 99},
        {"1 2", 99},
        {"--1", 99},
        {"ten", 99},
        {"$G", 99},
        {"1.5", 99},
    };
    for (const auto &c : cases) {
        store("[S]\nK=" + c.stored + "\n");
        EXPECT_EQ(mIni.ReadInteger("S", "K", 99), c.read) << c.stored.constData();
    }
}

TEST_F(IniFileTest, FlagIsOnForAnyNumberButZero)
{
    // For the numbers the default is the opposite of the expected result, so it cannot hide a
    // wrong reading. The word true is no number and gives the default, which is why it is tried
    // with both.
    const struct {
        QByteArray stored;
        bool def;
        bool read;
    } cases[] = {
        {"1", false, true},     {"5", false, true},   {"-1", false, true}, {"$10", false, true}, {"0", true, false},
        {"true", false, false}, {"true", true, true}, {"", true, true},    {"on", false, false},
    };
    for (const auto &c : cases) {
        store("[S]\nK=" + c.stored + "\n");
        EXPECT_EQ(mIni.ReadBool("S", "K", c.def), c.read) << c.stored.constData() << " def " << c.def;
    }
}

TEST_F(IniFileTest, NamesMatchWithoutRegardToCase)
{
    store("[convertimage]\nfontname=3\n");
    EXPECT_EQ(mIni.ReadInteger("ConvertImage", "FontName", 0), 3);
    EXPECT_EQ(mIni.ReadInteger("CONVERTIMAGE", "FONTNAME", 0), 3);

    // The write finds the existing line in spite of the different case and keeps the spelling of
    // the file; a second section or key here would split the setting in two.
    mIni.WriteInteger("ConvertImage", "FontName", 4);
    EXPECT_EQ(stored(), QByteArray("[convertimage]\nfontname=4\n"));
}

TEST_F(IniFileTest, EveryLineBreakStyleReads)
{
    // If a break style were not recognised, the file would be one long line and neither section
    // would be found. The key K is in both sections, so the reads also show that the section
    // decides.
    for (const QByteArray eol : {"\r\n", "\n", "\r"}) {
        store("[A]" + eol + "K=1" + eol + "[B]" + eol + "K=2" + eol);
        EXPECT_EQ(mIni.ReadInteger("B", "K", 0), 2) << eol.toHex().constData();
        EXPECT_EQ(mIni.ReadInteger("A", "K", 0), 1) << eol.toHex().constData();
    }
}

TEST_F(IniFileTest, WriteReplacesInPlaceAndKeepsEveryOtherLine)
{
    const QByteArray before = "; settings\r\n[TextArt]\r\nSource = LOVE  \r\n# note\r\n"
                              "\r\n[FreeDraw]\r\nWidth=60\r\n";
    store(before);

    // Only the value changes: the blanks around the equals sign stay, while the two blanks after
    // LOVE go with the old value.
    mIni.WriteString("TextArt", "Source", "HATE");
    QByteArray expected = "; settings\r\n[TextArt]\r\nSource = HATE\r\n# note\r\n"
                          "\r\n[FreeDraw]\r\nWidth=60\r\n";
    EXPECT_EQ(stored(), expected);

    // A new key goes after the section's last line, before the blank line.
    mIni.WriteString("TextArt", "ForeGround", "@");
    expected = "; settings\r\n[TextArt]\r\nSource = HATE\r\n# note\r\nForeGround=@\r\n"
               "\r\n[FreeDraw]\r\nWidth=60\r\n";
    EXPECT_EQ(stored(), expected);

    // A new section goes at the end, in the file's own line breaks.
    mIni.WriteBool("ConvertImage", "WindowMax", true);
    EXPECT_EQ(stored(), expected + "[ConvertImage]\r\nWindowMax=1\r\n");
}

TEST_F(IniFileTest, KeyAddedToLastSectionOfFileWithoutFinalLineBreak)
{
    // The missing final break is kept when a key is added. A new section first has to end that
    // open line, or its header would be joined to Height=20, and its own line does get a break.
    store("[FreeDraw]\nWidth=60");
    mIni.WriteInteger("FreeDraw", "Height", 20);
    EXPECT_EQ(stored(), QByteArray("[FreeDraw]\nWidth=60\nHeight=20"));
    mIni.WriteInteger("TextArt", "Effect", 2);
    EXPECT_EQ(stored(), QByteArray("[FreeDraw]\nWidth=60\nHeight=20\n[TextArt]\nEffect=2\n"));
}

TEST_F(IniFileTest, EveryReadSeesTheLastWrite)
{
    // A second object on the same path, so a value held only in the memory of mIni would not be
    // seen here.
    IniFile other(path());
    mIni.WriteInteger("FreeDraw", "Pen", 5);
    EXPECT_EQ(other.ReadInteger("FreeDraw", "Pen", 1), 5);

    // This time the change goes around IniFile altogether, after mIni has written the file itself.
    store("[FreeDraw]\nPen=7\n");
    EXPECT_EQ(mIni.ReadInteger("FreeDraw", "Pen", 1), 7);
}

TEST_F(IniFileTest, TextIsUtf8OnDisk)
{
    // The emoji lies outside the 16-bit range: two units in a QString, four bytes in UTF-8. It
    // would break if units were encoded one by one.
    const QString text = QString::fromUtf8("Grüße € 😀");
    mIni.WriteString("TextArt", "Source", text);
    EXPECT_EQ(mIni.ReadString("TextArt", "Source", ""), text);
    EXPECT_EQ(stored(), "[TextArt]\nSource=" + text.toUtf8() + "\n");
}

TEST_F(IniFileTest, LineBreakInValueCannotAddKeys)
{
    // Each break character turns into one blank, so the single \n gives one and the \r\n gives
    // two. Written as they are, they would start a new line that reads as a ForeGround key.
    mIni.WriteString("TextArt", "Source", "a\nForeGround=#\r\nb");
    EXPECT_EQ(mIni.ReadString("TextArt", "ForeGround", "@"), "@");
    EXPECT_EQ(mIni.ReadString("TextArt", "Source", ""), "a ForeGround=#  b");
}

// Tests run as root, whom permission bits do not stop; each case makes the
// write fail in a way that holds for root too.
TEST_F(IniFileTest, TargetThatIsAFolderCannotBeWritten)
{
    // A folder now has the name of the ini file, and a file cannot be renamed over a folder,
    // whoever runs the test.
    ASSERT_TRUE(QDir(mDir.path()).mkdir("ASCII.ini"));
    EXPECT_EQ(writeError(mIni), "Unable to write to " + path());
    EXPECT_TRUE(QFileInfo(path()).isDir());
    EXPECT_EQ(QDir(mDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList {"ASCII.ini"});
}

TEST_F(IniFileTest, FolderThatIsAFileCannotBeWritten)
{
    // A plain file stands where the path needs a folder, so nothing can be opened or created below
    // it.
    QFile blocker(mDir.filePath("notafolder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    IniFile ini(mDir.filePath("notafolder/ASCII.ini"));
    EXPECT_EQ(writeError(ini), "Unable to write to " + mDir.filePath("notafolder/ASCII.ini"));
}

TEST_F(IniFileTest, ReadOnlyFolderCannotBeWritten)
{
    store("[TextArt]\nSource=OLD\n");
    if (geteuid() == 0) {
        if (QProcess::execute("chattr", {"+i", mDir.path()}) != 0)
            GTEST_SKIP() << "running as root and chattr +i is not available here";
    } else {
        // The folder can still be entered and the ini file itself stays writable, but no file can
        // be created or renamed here.
        ASSERT_TRUE(QFile::setPermissions(mDir.path(), QFile::ReadOwner | QFile::ExeOwner));
    }
    const QString message = writeError(mIni);
    // Undone before the test ends, because the temporary folder could not be deleted otherwise.
    if (geteuid() == 0)
        QProcess::execute("chattr", {"-i", mDir.path()});
    else
        QFile::setPermissions(mDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(message, "Unable to write to " + path());
    EXPECT_EQ(stored(), QByteArray("[TextArt]\nSource=OLD\n"));
}

TEST_F(IniFileTest, ReadOnlyFileCannotBeWritten)
{
    store("[TextArt]\nSource=OLD\n");
    if (geteuid() == 0) {
        // The immutable attribute stops root as well, where the file system has it.
        if (QProcess::execute("chattr", {"+i", path()}) != 0)
            GTEST_SKIP() << "running as root and chattr +i is not available here";
    } else {
        ASSERT_TRUE(QFile::setPermissions(path(), QFile::ReadOwner));
    }
    const QString message = writeError(mIni);
    // The attribute has to be removed again, since it also stops the deletion of the file with its
    // folder.
    if (geteuid() == 0)
        QProcess::execute("chattr", {"-i", path()});
    EXPECT_EQ(message, "Unable to write to " + path());
    EXPECT_EQ(stored(), QByteArray("[TextArt]\nSource=OLD\n"));
}

// A file with no write permission for anyone is read-only, as the read-only
// attribute is on Windows: it stops every user, root included.
TEST_F(IniFileTest, FileWithoutWritePermissionCannotBeWrittenByAnyone)
{
    store("[TextArt]\nSource=OLD\n");
    // Replacing a file by renaming needs write permission on the folder only, so the system would
    // let such a write through. The refusal has to come from a look at the file's own permission
    // bits.
    ASSERT_TRUE(QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QString message = writeError(mIni);
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(message, "Unable to write to " + path());
    EXPECT_EQ(stored(), QByteArray("[TextArt]\nSource=OLD\n"));
}
// The 26 rows a start reads and a close writes, in their sections.
const std::vector<std::pair<QString, QString>> &settingsRows()
{
    // 12, 3 and 11 keys. The rows of a section must stay together, because storedRows() begins a
    // new header whenever the name changes.
    static const std::vector<std::pair<QString, QString>> rows = [] {
        std::vector<std::pair<QString, QString>> all;
        for (const char *key : {"FontName", "FontSize", "Italic", "Bold", "Effect", "Constrain", "Source", "ForeGround",
                                "BackGround", "Joint", "Hori", "Verti"})
            all.emplace_back("TextArt", key);
        for (const char *key : {"Width", "Height", "Pen"})
            all.emplace_back("FreeDraw", key);
        for (const char *key : {"OutputFmt", "FontName", "FontSize", "Italic", "Bold", "LineHeight", "BGColor",
                                "CharMode", "CustomChar", "Align", "PageTitle"})
            all.emplace_back("ConvertImage", key);
        return all;
    }();
    return rows;
}

// The content begins with [TextArt] and FontName=7. The value 7 differs from the default 0 the
// tests read with, so a row that was not found would show.
QByteArray storedRows()
{
    QByteArray content;
    QString section;
    for (const auto &[name, key] : settingsRows()) {
        if (name != section)
            content += "[" + name.toUtf8() + "]\r\n";
        section = name;
        content += key.toUtf8() + "=7\r\n";
    }
    return content;
}

// The file's times come from a clock that moves in ticks of a few
// milliseconds; a reading from an earlier tick can be trusted to be told
// apart from a later change.
void waitForTheNextClockTicks()
{
    // 30 milliseconds, which spans several of those ticks.
    usleep(30000);
}

TEST_F(IniFileTest, AStartsReadsOpenTheFileOnce)
{
    store(storedRows());
    // Without the wait the first reading could fall in the tick of the store, would not be
    // trusted, and the file would be opened again for a later row.
    waitForTheNextClockTicks();
    // Started after store(), whose own opening of the file must not be counted.
    FolderEvents events(mDir.path());
    ASSERT_TRUE(events.usable());
    IniFile ini(path());
    for (const auto &[section, key] : settingsRows())
        EXPECT_EQ(ini.ReadInteger(section, key, 0), 7) << key.toStdString();
    const FolderEvents::Counts counts = events.Take("ASCII.ini");
    // One opening serves all 26 reads; the later ones use the first reading as long as the file's
    // times have not changed.
    EXPECT_EQ(counts.opens, 1);
    EXPECT_EQ(counts.replacements, 0);
}

TEST_F(IniFileTest, ABatchOfWritesReplacesTheFileOnce)
{
    store(storedRows());
    waitForTheNextClockTicks();
    IniFile ini(path());
    // Makes the object read the file before the counting starts, so the batch can work from that
    // reading.
    for (const auto &[section, key] : settingsRows())
        ini.ReadInteger(section, key, 0);
    FolderEvents events(mDir.path());
    ASSERT_TRUE(events.usable());
    ini.WriteBatch([&] {
        for (const auto &[section, key] : settingsRows())
            ini.WriteInteger(section, key, 8);
    });
    const FolderEvents::Counts counts = events.Take("ASCII.ini");
    // The batch finds its earlier reading still valid and does not open the file again. All 26
    // writes go into one temporary file, which then takes the place of the old one.
    EXPECT_EQ(counts.opens, 0);
    EXPECT_EQ(counts.temporaryOpens, 1);
    EXPECT_EQ(counts.replacements, 1);
    QByteArray expected = storedRows();
    // Replaces each occurrence, which is right because no section or key name contains an equals
    // sign followed by 7.
    expected.replace("=7", "=8");
    EXPECT_EQ(stored(), expected);
}

TEST_F(IniFileTest, ReadsInsideABatchSeeItsWritesBeforeTheFileIsReplaced)
{
    store("[TextArt]\nSource=OLD\n");
    mIni.WriteBatch([&] {
        mIni.WriteString("TextArt", "Source", "NEW");
        EXPECT_EQ(mIni.ReadString("TextArt", "Source", ""), "NEW");
        // A batch inside a batch joins the outer one. Its end must not write anything, which the
        // check of the stored bytes below shows.
        mIni.WriteBatch([&] { mIni.WriteInteger("FreeDraw", "Pen", 3); });
        EXPECT_EQ(mIni.ReadInteger("FreeDraw", "Pen", 1), 3);
        EXPECT_EQ(stored(), QByteArray("[TextArt]\nSource=OLD\n"));
    });
    // Both the outer and the inner write arrive together when the outer batch ends.
    EXPECT_EQ(stored(), QByteArray("[TextArt]\nSource=NEW\n[FreeDraw]\nPen=3\n"));
}

TEST_F(IniFileTest, AnErrorInsideABatchKeepsTheWritesBeforeIt)
{
    // The error thrown inside still reaches the caller with its own message, after the write made
    // before it has been stored.
    EXPECT_EQ(ErrorMessageOf([&] {
                  mIni.WriteBatch([&] {
                      mIni.WriteString("TextArt", "Source", "NEW");
                      throw GlmError("stopped");
                  });
              }),
              "stopped");
    EXPECT_EQ(stored(), QByteArray("[TextArt]\nSource=NEW\n"));
}

// Another program's change, between the reading and the replacement, is
// kept where the batch does not write over it.
TEST_F(IniFileTest, AChangeByAnotherProgramIsSeenAndKept)
{
    store("[TextArt]\nSource=OLD\n");
    // Lets the first reading be trusted; the second wait gives the next store() a time that
    // differs from it.
    waitForTheNextClockTicks();
    EXPECT_EQ(mIni.ReadString("TextArt", "Source", ""), "OLD");
    waitForTheNextClockTicks();
    // Same size, same inode: only the file's times tell.
    store("[TextArt]\nSource=NEW\n");
    EXPECT_EQ(mIni.ReadString("TextArt", "Source", ""), "NEW");

    // Adds a line behind the back of mIni, whose last reading does not have it.
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("Effect=2\n");
    file.close();
    // The batch has to notice the change and read again before it applies its write. Working from
    // the older reading would drop the Effect line.
    mIni.WriteBatch([&] { mIni.WriteString("TextArt", "Source", "MINE"); });
    EXPECT_EQ(stored(), QByteArray("[TextArt]\nSource=MINE\nEffect=2\n"));
}

// The file's times cannot tell a change in the same clock tick as the
// reading; such a reading is not trusted. Repeated, so that most rounds
// fall inside one tick.
TEST_F(IniFileTest, AChangeRightAfterTheReadingIsSeen)
{
    // There is no wait on purpose. AAA and BBB have the same length, so neither the size nor,
    // within one tick, the time gives the change away. An IniFile that trusted its reading here
    // would return AAA again.
    for (int round = 0; round < 20; ++round) {
        store("[TextArt]\nSource=AAA\n");
        EXPECT_EQ(mIni.ReadString("TextArt", "Source", ""), "AAA") << round;
        store("[TextArt]\nSource=BBB\n");
        EXPECT_EQ(mIni.ReadString("TextArt", "Source", ""), "BBB") << round;
    }
}

TEST_F(IniFileTest, AFileRemovedOrMadeAfterAReadIsSeen)
{
    store("[TextArt]\nSource=OLD\n");
    EXPECT_EQ(mIni.ReadString("TextArt", "Source", "LOVE"), "OLD");
    // A missing file counts as a change too: the earlier reading must be dropped and the default
    // returned, and a file made later must be read afresh.
    ASSERT_TRUE(QFile::remove(path()));
    EXPECT_EQ(mIni.ReadString("TextArt", "Source", "LOVE"), "LOVE");
    store("[TextArt]\nSource=BACK\n");
    EXPECT_EQ(mIni.ReadString("TextArt", "Source", "LOVE"), "BACK");
}

} // namespace
