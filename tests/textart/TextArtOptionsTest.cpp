/*
 * Checks the helpers for text art options and the loading and saving of their settings rows. A
 * SettingsFile holds the hand-written ini text, Load() fills a TextArtOptions from it, with the
 * default font index passed in, and Save() writes the rows back through an IniFile.
 */
#include "textart/TextArtOptions.h"

#include "platform/GlmError.h"
#include "platform/IniFile.h"
#include "tests/SettingsFile.h"
#include "textart/rTextInfo.h"

#include <gtest/gtest.h>

namespace {
TEST(TextArtOptionsBlank, OnlyCodesUpTo32CountAsBlank)
{
    struct Case {
        QString text;
        bool blank;
    };
    // Text is blank when cutting codes 0 to 32 from both ends leaves nothing; " @ " is not blank
    // because the "@" is left over.
    const Case cases[] = {
        {"", true},
        {" ", true},
        {"\t\r\n", true},
        {QString(QChar(1)), true},
        {"@", false},
        {" @ ", false},
        {"!", false},
        // A no-break space is no blank to the trim of codes 0 to 32.
        {QString(QChar(0xA0)), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsBlankCharText(c.text), c.blank) << c.text.toStdString();
}

TEST(TextArtOptionsEffect, IndexOutsideTheListIsStriking)
{
    // 0 and 4 are the ends of the list; -1 and 5, one step outside on either side, fall back to
    // Striking.
    EXPECT_EQ(EffectFromIndex(-1), EffectStriking);
    EXPECT_EQ(EffectFromIndex(0), EffectStriking);
    EXPECT_EQ(EffectFromIndex(2), EffectFollow);
    EXPECT_EQ(EffectFromIndex(4), EffectLeftRight);
    EXPECT_EQ(EffectFromIndex(5), EffectStriking);
}
} // namespace

namespace {
TEST(TextArtOptionsRows, LoadsEveryRowOfAHandWrittenFile)
{
    SettingsFile file;
    // The section name is matched in lower case too, 0x03 is read as hexadecimal 3, and a quoted
    // empty Source loads as empty text.
    ASSERT_TRUE(file.store("[textart]\r\n"
                           "FontName=12\r\n"
                           "FontSize=0x03\r\n"
                           "Italic=1\r\n"
                           "Bold=1\r\n"
                           "Effect=4\r\n"
                           "Constrain=0\r\n"
                           "Source=\"\"\r\n"
                           "ForeGround=#\r\n"
                           "BackGround=.\r\n"
                           "Joint=1\r\n"
                           "Hori=1\r\n"
                           "Verti=0\r\n"));
    TextArtOptions options;
    // 5 is the font index for a file without a FontName row; here the 12 of the row wins.
    options.Load(IniFile(file.path()), 5);
    TextArtOptions expected;
    expected.FontIndex = 12;
    expected.FontSizeIndex = 3;
    expected.Italic = true;
    expected.Bold = true;
    expected.EffectIndex = 4;
    expected.Constrain = false;
    expected.Source = QString(); // present and empty: not the default word
    expected.ForeGround = QStringLiteral("#");
    expected.BackGround = QStringLiteral(".");
    expected.Joint = true;
    expected.Hori = true;
    expected.Verti = false;
    EXPECT_EQ(options, expected);
}

TEST(TextArtOptionsRows, MissingFileGivesEveryRowsDefault)
{
    SettingsFile file;
    TextArtOptions options;
    // Both values differ from the defaults, so the checks below would fail if Load() left a field
    // alone when its row is missing.
    options.Source = QStringLiteral("held");
    options.Constrain = false;
    options.Load(IniFile(file.path()), 7);
    EXPECT_EQ(options.FontIndex, 7);
    EXPECT_EQ(options.FontSizeIndex, 0);
    EXPECT_FALSE(options.Italic);
    EXPECT_FALSE(options.Bold);
    EXPECT_EQ(options.EffectIndex, 0);
    EXPECT_TRUE(options.Constrain);
    EXPECT_EQ(options.Source, QStringLiteral("LOVE"));
    EXPECT_EQ(options.ForeGround, QStringLiteral("@"));
    EXPECT_EQ(options.BackGround, QStringLiteral("I"));
    EXPECT_FALSE(options.Joint);
    EXPECT_FALSE(options.Hori);
    EXPECT_TRUE(options.Verti);
}

// Rows in any order and of any case in the hand-written file; saved into a
// new one they stand in row order, unreadable numbers as their defaults.
TEST(TextArtOptionsRows, SavesTheLoadedRowsInRowOrder)
{
    SettingsFile file;
    // -1 is a readable number, so it is kept and saved as it stands, whereas "two" becomes 0. The
    // blanks around "Hi there" are dropped.
    ASSERT_TRUE(file.store("[TextArt]\r\nverti=1\r\nSOURCE=  Hi there  \r\nEffect=two\r\nFontSize=-1\r\n"
                           "Hori=1\r\n"));
    TextArtOptions options;
    options.Load(IniFile(file.path()), 2);
    IniFile saved(file.path("saved.ini"));
    options.Save(saved);
    // The IniFile still exists when its file is read here, so the rows must be on disk once Save()
    // returns.
    EXPECT_EQ(file.lines("saved.ini"),
              (QStringList {"[TextArt]", "FontName=2", "FontSize=-1", "Italic=0", "Bold=0", "Effect=0", "Constrain=1",
                            "Source=Hi there", "ForeGround=@", "BackGround=I", "Joint=0", "Hori=1", "Verti=1"}));
}
} // namespace
