/*
 * Checks the two encodings of an output format, a settings name and a button tag, in both
 * directions, and which formats use a font. Each encoding is first tested against literal values,
 * then by a round trip over the shared list of formats, and unknown names or tags have to give an
 * empty optional.
 */
#include "convert/OutputFormat.h"

#include <gtest/gtest.h>

namespace {

// The round trips below walk this list, so a format left out of it would go untested there.
constexpr OutputFormat kAll[] = {OutputFormat::Html, OutputFormat::Image, OutputFormat::Rtf, OutputFormat::Text};

TEST(OutputFormat, SettingsNamesAreExact)
{
    EXPECT_EQ(OutputFormatFromName(QStringLiteral("Html")), OutputFormat::Html);
    EXPECT_EQ(OutputFormatFromName(QStringLiteral("ASCII")), OutputFormat::Text);
    EXPECT_EQ(OutputFormatFromName(QStringLiteral("Rtf")), OutputFormat::Rtf);
    EXPECT_EQ(OutputFormatFromName(QStringLiteral("Bmp")), OutputFormat::Image);
    // Case and spaces count, and the enum's own words "Text" and "Image" are refused because the
    // names for those formats are "ASCII" and "Bmp".
    const char *const unknown[] = {"html", "HTML", "Ascii", " Rtf", "bmp", "", "Text", "Image"};
    for (const char *name : unknown)
        EXPECT_FALSE(OutputFormatFromName(QString::fromLatin1(name)).has_value()) << name;
}

TEST(OutputFormat, NameReadsBack)
{
    for (OutputFormat format : kAll)
        EXPECT_EQ(OutputFormatFromName(OutputFormatName(format)), format);
}

// The buttons' tags number the formats in another order than the record.
TEST(OutputFormat, ButtonTagsAreTheirOwnNumbering)
{
    EXPECT_EQ(OutputFormatFromTag(0), OutputFormat::Html);
    EXPECT_EQ(OutputFormatFromTag(1), OutputFormat::Text);
    EXPECT_EQ(OutputFormatFromTag(2), OutputFormat::Rtf);
    EXPECT_EQ(OutputFormatFromTag(3), OutputFormat::Image);
    for (int tag : {-1, 4, 255})
        EXPECT_FALSE(OutputFormatFromTag(tag).has_value()) << tag;
    // An empty optional is unequal to any format, so a tag that fails to read back is caught too.
    for (OutputFormat format : kAll)
        EXPECT_EQ(OutputFormatFromTag(OutputFormatTag(format)), format);
}

TEST(OutputFormat, OnlyTheTextOutputDrawsWithoutAFont)
{
    EXPECT_TRUE(FormatUsesFont(OutputFormat::Html));
    EXPECT_TRUE(FormatUsesFont(OutputFormat::Image));
    EXPECT_TRUE(FormatUsesFont(OutputFormat::Rtf));
    EXPECT_FALSE(FormatUsesFont(OutputFormat::Text));
}

} // namespace
