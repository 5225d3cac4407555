/*
 * Checks how text becomes a 32-bit integer at two levels. ReadInt32Text is strict and answers with
 * an optional, while Int32FromText skips leading spaces and fails with a message on text it cannot
 * read. The tables use EXPECT checks, so one wrong case does not hide the rest.
 */
#include "platform/IntegerText.h"
#include "tests/FileBytes.h"

#include <gtest/gtest.h>

#include <QString>
#include <climits>

namespace {
TEST(ReadInt32Text, DecimalAndHexadecimalWithASign)
{
    // Hexadecimal digits fill a 32-bit pattern, and the sign is applied afterwards. $FFFFFFFF is
    // the pattern of -1, so -$FFFFFFFF is 1, and negating $80000000 wraps round to INT32_MIN
    // again.
    const struct {
        const char16_t *text;
        std::int32_t value;
    } cases[] = {
        {u"0", 0},
        {u"-0", 0},
        {u"+7", 7},
        {u"007", 7},
        {u"-15", -15},
        {u"2147483647", INT32_MAX},
        {u"-2147483648", INT32_MIN},
        {u"$ff", 255},
        {u"$Ff", 255},
        {u"0xA", 10},
        {u"0XA", 10},
        {u"x1f", 31},
        {u"X1F", 31},
        {u"-$10", -16},
        {u"+0x10", 16},
        {u"$7FFFFFFF", INT32_MAX},
        {u"$80000000", INT32_MIN},
        {u"$FFFFFFFF", -1},
        {u"-$FFFFFFFF", 1},
        {u"-$80000000", INT32_MIN},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReadInt32Text(QStringView(c.text)), std::optional<std::int32_t>(c.value))
            << QString::fromUtf16(c.text).toStdString();
}

// No blanks, no second sign, no digits of other scripts, nothing outside 32 bits.
TEST(ReadInt32Text, AnythingElseGivesNothing)
{
    // Decimal text must fit the signed range, so 2147483648 fails although $80000000, the same
    // number, is read. $100000000 needs a 33rd bit and fails as well.
    const char16_t *const cases[] = {
        u"",
        u"+",
        u"-",
        u"$",
        u"0x",
        u"x",
        u" 5",
        u"5 ",
        u"1 2",
        u"--5",
        u"+-5",
        u"$-5",
        u"0x+5",
        u"$$5",
        u"5$",
        u"1.5",
        u"1e3",
        u"10abc",
        u"$G",
        u"0b101",
        u"2147483648",
        u"-2147483649",
        u"99999999999999999999",
        u"$100000000",
        u"\u0663",  // ARABIC-INDIC DIGIT THREE
        u"\uFF15",  // FULLWIDTH DIGIT FIVE
        u"$\uFF21", // FULLWIDTH LATIN CAPITAL LETTER A
        u"\u00B2",  // SUPERSCRIPT TWO
    };
    for (const char16_t *text : cases)
        EXPECT_EQ(ReadInt32Text(QStringView(text)), std::nullopt) << QString::fromUtf16(text).toStdString();
}
TEST(Int32FromText, SkipsLeadingBlanksOnly)
{
    EXPECT_EQ(Int32FromText(QStringLiteral("8")), 8);
    EXPECT_EQ(Int32FromText(QStringLiteral("72")), 72);
    EXPECT_EQ(Int32FromText(QStringLiteral("  42")), 42);
    EXPECT_EQ(Int32FromText(QStringLiteral("-7")), -7);
    EXPECT_EQ(Int32FromText(QStringLiteral("$10")), 16);
}

// The message names the text as it was given, blanks included.
TEST(Int32FromText, NamesTheTextItCannotRead)
{
    // A null string is reported as '' with nothing between the quotes. "42 " and "\t5" show that
    // neither a trailing space nor a leading tab is skipped.
    for (const QString &text : {QString(), QStringLiteral("abc"), QStringLiteral("1.5"), QStringLiteral("42 "),
                                QStringLiteral(" 4 2"), QStringLiteral("\t5")}) {
        EXPECT_EQ(ErrorMessageOf([&] { Int32FromText(text); }),
                  ("'" + text + "' is not a valid integer value").toStdString());
    }
}
} // namespace
