/*
 * Checks how the Image Convertor's options are loaded from the [ConvertImage] section of a
 * settings file and saved back. Most tests write a file by hand, load it through an IniFile and
 * compare the fields, or save and compare the lines on disk. Load takes the rows in a fixed order
 * and stops at a colour it cannot read, so the order decides which fields have changed by then.
 */
#include "convert/ConvertOptions.h"

#include "platform/GlmError.h"
#include "platform/IniFile.h"
#include "tests/SettingsFile.h"
#include "tests/FileBytes.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
// GoogleTest makes a new fixture for each test, so each one starts with an empty folder of its
// own.
class ConvertOptionsTest : public ::testing::Test {
protected:
    QString path(const char *name = "ASCII.ini") const { return mFile.path(QLatin1String(name)); }
    // ASSERT_TRUE can only stand in a function returning void, so a failed write is reported here
    // and not returned.
    void store(const QByteArray &content) const { ASSERT_TRUE(mFile.store(content)); }
    // Takes a full path but passes on just the file name, because SettingsFile puts its own folder
    // in front again.
    QStringList linesOf(const QString &file) const { return mFile.lines(QFileInfo(file).fileName()); }

    SettingsFile mFile;
};

TEST_F(ConvertOptionsTest, LoadsEveryRowOfAHandWrittenFile)
{
    // Covers the ways a value can be written: FontSize in hexadecimal (0x0A is 10), and CustomChar
    // in quotes, which are removed while the spaces inside them stay.
    store("[ConvertImage]\r\n"
          "OutputFmt=Rtf\r\n"
          "FontName=3\r\n"
          "FontSize=0x0A\r\n"
          "Italic=1\r\n"
          "Bold=0\r\n"
          "LineHeight=0\r\n"
          "BGColor=$00FF8000\r\n"
          "CharMode=2\r\n"
          "CustomChar=\"  ab  \"\r\n"
          "Align=2\r\n"
          "PageTitle=My page\r\n");
    ConvertOptions options;
    // The 5 is the font index for a file without FontName; this file has one, so 3 wins.
    options.Load(IniFile(path()), 5);
    EXPECT_EQ(options.Format, OutputFormat::Rtf);
    EXPECT_EQ(options.FontIndex, 3);
    EXPECT_EQ(options.FontSizeIndex, 10);
    EXPECT_TRUE(options.Italic);
    EXPECT_FALSE(options.Bold);
    EXPECT_EQ(options.LineHeightIndex, 0);
    EXPECT_EQ(options.BGColor, 0x00FF8000u);
    EXPECT_EQ(options.CharModeIndex, 2);
    EXPECT_EQ(options.CustomChar, QStringLiteral("  ab  "));
    EXPECT_EQ(options.AlignIndex, 2);
    EXPECT_EQ(options.PageTitle, QStringLiteral("My page"));
}

// The defaults of the first start; the font's comes from the caller's list.
TEST_F(ConvertOptionsTest, MissingFileGivesEveryRowsDefault)
{
    ConvertOptions options;
    // Set to something other than the default, so that Html below can only come from Load.
    options.Format = OutputFormat::Image;
    options.Load(IniFile(path()), 4);
    EXPECT_EQ(options.Format, OutputFormat::Html);
    EXPECT_EQ(options.FontIndex, 4);
    EXPECT_EQ(options.FontSizeIndex, 8);
    EXPECT_FALSE(options.Italic);
    EXPECT_FALSE(options.Bold);
    EXPECT_EQ(options.LineHeightIndex, 7);
    EXPECT_EQ(options.BGColor, 0x00FFFFFFu);
    EXPECT_EQ(options.CharModeIndex, 0);
    EXPECT_EQ(options.CustomChar, QStringLiteral("Glyphmill"));
    EXPECT_EQ(options.AlignIndex, 0);
    EXPECT_TRUE(options.PageTitle.isEmpty());
}

// A name the buttons do not carry chooses none; the one chosen stays.
TEST_F(ConvertOptionsTest, UnknownFormatNameKeepsTheFormatHeld)
{
    // The match is case-sensitive and uses the settings' names, so "html" and "Image" are unknown.
    // "Bmp " is accepted because the space at its end is dropped. An empty value keeps the format,
    // unlike a missing row, which gives Html.
    for (const char *name : {"html", "Text", "Image", "", "Bmp "}) {
        store(QByteArray("[ConvertImage]\r\nOutputFmt=") + name + "\r\n");
        ConvertOptions options;
        options.Format = OutputFormat::Rtf;
        options.Load(IniFile(path()), 0);
        EXPECT_EQ(options.Format, name == QByteArray("Bmp ") ? OutputFormat::Image : OutputFormat::Rtf) << name;
    }
}

TEST_F(ConvertOptionsTest, BadColourStopsTheLoadAfterTheRowsBeforeIt)
{
    store("[ConvertImage]\r\nOutputFmt=ASCII\r\nLineHeight=3\r\nBGColor=clBlu\r\n"
          "CharMode=4\r\nCustomChar=xy\r\n");
    ConvertOptions options;
    // Neither the default 0 nor the file's 4, so -1 afterwards proves that Load never reached this
    // row.
    options.CharModeIndex = -1;
    EXPECT_EQ(ErrorMessageOf([&] { options.Load(IniFile(path()), 0); }), "'clBlu' is not a valid integer value");
    EXPECT_EQ(options.Format, OutputFormat::Text);
    EXPECT_EQ(options.LineHeightIndex, 3);
    // The colour held before stays when the text cannot be read.
    EXPECT_EQ(options.BGColor, 0x00FFFFFFu);
    EXPECT_EQ(options.CharModeIndex, -1);
    EXPECT_EQ(options.CustomChar, QStringLiteral("Glyphmill"));
}

// Loaded from a hand-written file and saved into a new one: every row, in
// row order, with the values as read.
TEST_F(ConvertOptionsTest, SavesTheLoadedRowsInRowOrder)
{
    // The rows are out of order on purpose. bgcolor is found in spite of its case, the title loses
    // its outer spaces, Italic=7 counts as on and is saved as 1, and LineHeight=-1 goes through
    // unchanged. The FontName under [TextArt] must not be picked up, so the font is the 2 given to
    // Load.
    store("[ConvertImage]\r\n"
          "PageTitle=  Title  \r\n"
          "Align=1\r\n"
          "bgcolor=clNavy\r\n"
          "OutputFmt=Bmp\r\n"
          "FontSize=0x0A\r\n"
          "LineHeight=-1\r\n"
          "Italic=7\r\n"
          "[TextArt]\r\n"
          "FontName=9\r\n");
    ConvertOptions options;
    options.Load(IniFile(path()), 2);
    IniFile saved(path("saved.ini"));
    options.Save(saved);
    // Read from disk while saved still exists, so Save itself has to write the file, not the
    // IniFile's destructor.
    EXPECT_EQ(linesOf(path("saved.ini")),
              (QStringList {"[ConvertImage]", "OutputFmt=Bmp", "FontName=2", "FontSize=10", "Italic=1", "Bold=0",
                            "LineHeight=-1", "BGColor=clNavy", "CharMode=0", "CustomChar=Glyphmill", "Align=1",
                            "PageTitle=Title"}));
}

TEST_F(ConvertOptionsTest, SavesEachFormatUnderItsSettingsName)
{
    // Two settings names differ from the format's own: Text is stored as ASCII and Image as Bmp.
    const std::pair<OutputFormat, const char *> names[] = {{OutputFormat::Html, "Html"},
                                                           {OutputFormat::Text, "ASCII"},
                                                           {OutputFormat::Rtf, "Rtf"},
                                                           {OutputFormat::Image, "Bmp"}};
    for (const auto &[format, name] : names) {
        ConvertOptions options;
        options.Format = format;
        IniFile ini(path());
        options.Save(ini);
        // The default is an empty string, so a row that was not written fails the comparison.
        EXPECT_EQ(ini.ReadString("ConvertImage", "OutputFmt", QString()), QLatin1String(name)) << name;
    }
}

// Saving into the program's own file replaces its values where they stand
// and leaves the other sections alone.
TEST_F(ConvertOptionsTest, SavingBackKeepsTheFilesOwnOrderAndOtherSections)
{
    store("[TextArt]\r\nSource=LOVE\r\n[ConvertImage]\r\nPageTitle=old\r\nOutputFmt=Html\r\n");
    ConvertOptions options;
    options.Load(IniFile(path()), 0);
    options.PageTitle = QStringLiteral("new");
    IniFile ini(path());
    options.Save(ini);
    const QStringList lines = linesOf(path());
    // Stops here if lines are missing, before the first five are compared.
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines.mid(0, 5),
              (QStringList {"[TextArt]", "Source=LOVE", "[ConvertImage]", "PageTitle=new", "OutputFmt=Html"}));
    // Two lines of [TextArt], the section's header and its 11 rows: the two that were there,
    // changed in place, and nine added.
    EXPECT_EQ(lines.size(), 2 + 1 + 11);
}

} // namespace
