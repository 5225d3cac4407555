/*
 * Checks text functions that count whole characters where QString counts UTF-16 units, so that a
 * surrogate pair is not split, counted twice or doubled half by half.
 */
#include "platform/TextChars.h"

#include <gtest/gtest.h>

namespace {
// U+1F600, one character made of two UTF-16 units.
const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80");

TEST(TextChars, SurrogatePairCountsAsOneCharacter)
{
    const QString text = "a" + kSmile + "b";
    EXPECT_EQ(CharCount(text), 3);
    // The argument counts characters and the result is a unit index: "a" takes one unit and the
    // smile two.
    EXPECT_EQ(CharEnd(text, 2), 3);
    EXPECT_EQ(LeftChars(text, 2), "a" + kSmile);
    EXPECT_EQ(SplitChars(text), (QStringList {"a", kSmile, "b"}));
    EXPECT_EQ(DoubleChars(text), "aa" + kSmile + kSmile + "bb");
}

TEST(TextChars, CountsPastTheEndStopAtTheText)
{
    EXPECT_EQ(CharEnd(u"ab", 5), 2);
    EXPECT_EQ(LeftChars("ab", 5), "ab");
    EXPECT_EQ(LeftChars("ab", 0), "");
    EXPECT_EQ(CharCount(u""), 0);
    EXPECT_TRUE(SplitChars(u"").isEmpty());
    EXPECT_EQ(DoubleChars(u""), "");
}

TEST(TextChars, LoneSurrogateIsACharacterOfItsOwn)
{
    // 0xD83D is a high surrogate, and no low one follows it.
    const QString lone = QString(QChar(0xD83D)) + "x";
    EXPECT_EQ(CharCount(lone), 2);
    EXPECT_EQ(DoubleChars(lone), QString(QChar(0xD83D)) + QChar(0xD83D) + "xx");
}
} // namespace
