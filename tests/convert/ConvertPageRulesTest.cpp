/*
 * Tests the small rules behind a conversion page: trimming text, mapping format names to buttons
 * and record codes, choosing a stored font and reading a text mode from a list. Each rule is a
 * plain function of its arguments, so bad input can be checked without a window.
 */
#include "convert/ConvertPageRules.h"

#include <gtest/gtest.h>

namespace {

TEST(ConvertPageRules, TrimDropsBlanksAndControlCharactersOnly)
{
    // Characters up to U+0020 are dropped from both ends, while the blank between a and b stays.
    // U+007F and the no-break space U+00A0 lie above that limit and are kept.
    EXPECT_EQ(TrimLow(u" \t\r\n\x01 a b \x1f "), u"a b");
    EXPECT_EQ(TrimLow(u"\x7f a"), u"\x7f a");
    EXPECT_EQ(TrimLow(QString(QChar(0xA0)) + "a"), QString(QChar(0xA0)) + "a");
    EXPECT_TRUE(TrimLow(u"   ").isEmpty());
}

TEST(ConvertPageRules, FormatNamesAreExact)
{
    EXPECT_EQ(FormatButtonFromName(QStringLiteral("Html")), FormatButton::Html);
    EXPECT_EQ(FormatButtonFromName(QStringLiteral("ASCII")), FormatButton::Ascii);
    EXPECT_EQ(FormatButtonFromName(QStringLiteral("Rtf")), FormatButton::Rtf);
    EXPECT_EQ(FormatButtonFromName(QStringLiteral("Bmp")), FormatButton::Bmp);
    // "Ascii" is the enumerator's spelling, but the accepted name is "ASCII"; case and blanks
    // count.
    const char *const unknown[] = {"html", "HTML", "Ascii", " Rtf", "bmp", "", "Text"};
    for (const char *name : unknown)
        EXPECT_FALSE(FormatButtonFromName(QString::fromLatin1(name)).has_value()) << name;
}

TEST(ConvertPageRules, FormatNameReadsBack)
{
    for (FormatButton b : {FormatButton::Html, FormatButton::Ascii, FormatButton::Rtf, FormatButton::Bmp})
        EXPECT_EQ(FormatButtonFromName(FormatButtonName(b)), b);
}

TEST(ConvertPageRules, ButtonsMapToTheRecordsCodes)
{
    EXPECT_EQ(OutputFmtFromButton(FormatButton::Html), 0);
    EXPECT_EQ(OutputFmtFromButton(FormatButton::Bmp), 1);
    EXPECT_EQ(OutputFmtFromButton(FormatButton::Rtf), 2);
    EXPECT_EQ(OutputFmtFromButton(FormatButton::Ascii), 3);
}

// A selection of -1 means no font. With twelve fonts, a stored index of 12 gives -1 for Html but
// falls back to 0 for Rtf and Bmp, while a negative index stays -1 for Html and Bmp alike.
struct FontCase {
    FormatButton button;
    int stored;
    int count;
    int selected;
};

class StoredFont : public testing::TestWithParam<FontCase> {};

TEST_P(StoredFont, SelectsByTheFormatsRule)
{
    const FontCase c = GetParam();
    EXPECT_EQ(StoredFontSelection(c.button, c.stored, c.count), c.selected);
}

INSTANTIATE_TEST_SUITE_P(ConvertPageRules, StoredFont, testing::Values(
    FontCase {FormatButton::Html, 3, 12, 3},
    FontCase {FormatButton::Html, 12, 12, -1},
    FontCase {FormatButton::Html, -1, 12, -1},
    FontCase {FormatButton::Rtf, 11, 12, 11},
    FontCase {FormatButton::Rtf, 12, 12, 0},
    FontCase {FormatButton::Rtf, 99, 12, 0},
    FontCase {FormatButton::Bmp, 12, 12, 0},
    FontCase {FormatButton::Bmp, -1, 12, -1},
    // No fixed-pitch font at all: nothing can be selected.
    FontCase {FormatButton::Rtf, 0, 0, -1},
    FontCase {FormatButton::Html, 0, 0, -1}));

TEST(ConvertPageRules, TextModeOutsideTheListGivesCustomText)
{
    EXPECT_EQ(CharModeFromListIndex(0), 0);
    EXPECT_EQ(CharModeFromListIndex(5), 5);
    EXPECT_EQ(CharModeFromListIndex(-1), 0);
    EXPECT_EQ(CharModeFromListIndex(6), 0);
}

} // namespace
