/*
 * Checks trimming that removes units up to U+0020 from both ends, or from the right end only, and
 * keeps everything above.
 */
#include "platform/TrimLow.h"

#include <QString>
#include <gtest/gtest.h>

namespace {
TEST(TrimLow, DropsBlanksAndControlCharactersOnly)
{
    // The blank between a and b stays, as only the ends are trimmed.
    EXPECT_EQ(TrimLow(u" \t\r\n\x01 a b \x1f "), u"a b");
    EXPECT_EQ(TrimLow(u"\x7f a"), u"\x7f a");
    EXPECT_EQ(TrimLow(QString(QChar(0xA0)) + "a"), QString(QChar(0xA0)) + "a");
    EXPECT_TRUE(TrimLow(u"   ").isEmpty());
}

// U+0020 is the last low character; QString::trimmed would also take
// U+0085, U+00A0, U+2028 and U+3000 and leave U+0001.
TEST(TrimLow, TheBoundaryIsTheBlank)
{
    const struct {
        char16_t unit;
        bool low;
    } cases[] = {
        {u'\0', true},    {u'\x01', true},    {u'\t', true},      {u'\x1f', true},
        {u' ', true},     {u'!', false},      {u'\x7f', false},   {u'\x85', false},
        {u'\xa0', false}, {u'\u2028', false}, {u'\u3000', false}, {u'\ufeff', false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IsLowChar(QChar(c.unit)), c.low) << int(c.unit);
        // The unit stands on both sides of x, so of three units one is left when both ends are
        // trimmed and two when only the right is. A unit that is not low leaves all three.
        const QString text = QString(QChar(c.unit)) + u'x' + QChar(c.unit);
        EXPECT_EQ(TrimLow(text).size(), c.low ? 1 : 3) << int(c.unit);
        EXPECT_EQ(TrimLowRight(text).size(), c.low ? 2 : 3) << int(c.unit);
    }
}

TEST(TrimLow, RightKeepsTheStart)
{
    EXPECT_EQ(TrimLowRight(u"  a b \t\r\n"), u"  a b");
    EXPECT_EQ(TrimLowRight(u"a"), u"a");
    // Text that is empty or wholly low must give an empty result.
    EXPECT_TRUE(TrimLowRight(u"").isEmpty());
    EXPECT_TRUE(TrimLowRight(u" \x01 ").isEmpty());
}
} // namespace
