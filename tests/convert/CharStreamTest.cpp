/*
 * Tests the stream of characters that a picture is drawn with, two for each pixel. A mode number
 * selects repeated custom text, random draws from a held set, or alternating zeros and ones.
 * LoadCharSet puts the set of a random mode into the record's CustomChar, and BuildCharStream then
 * draws from the text it is handed.
 */
#include "convert/CharSets.h"
#include "convert/CharStream.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {
TEST(CharStream, CustomTextIsRepeatedAndCutToTwoCharactersAPixel)
{
    // The repeat runs on across row ends. On 2x2 pixels eight characters are needed, so "abc"
    // comes twice in full and is then cut after "ab".
    const struct {
        const char *text;
        int width;
        int height;
        const char *stream;
    } cases[] = {
        { "ab", 3, 1, "ababab" },
        { "abc", 2, 2, "abcabcab" },
        { "abcd", 1, 1, "ab" },
        { " a b", 3, 1, " a b a" },
        { "abc", 5, 1, "abcabcabca" },
        { "x", 2, 2, "xxxxxxxx" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(BuildCharStream(c.width, c.height, 0, QString::fromLatin1(c.text)), QString::fromLatin1(c.stream))
            << c.text << " on " << c.width << "x" << c.height;
    }
}

TEST(CharStream, LengthIsAlwaysTwiceThePixelCount)
{
    for (int mode = 0; mode <= 5; ++mode) {
        EXPECT_EQ(BuildCharStream(7, 5, mode, "abc").size(), 70) << "mode " << mode;
        EXPECT_EQ(BuildCharStream(1000, 750, mode, "Glyphmill").size(), 1500000) << "mode " << mode;
        // A zero or negative side gives an empty stream in each mode instead of a negative length.
        for (const auto &[w, h] : { std::pair { 0, 5 }, { 5, 0 }, { 0, 0 }, { -1, 3 } })
            EXPECT_TRUE(BuildCharStream(w, h, mode, "abc").isEmpty()) << "mode " << mode << " " << w << "x" << h;
    }
}

TEST(CharStream, ZeroAndOneRepeatsInEveryRow)
{
    EXPECT_EQ(BuildCharStream(2, 3, 5, "ignored"), "010101010101");
}

TEST(CharStream, RandomModesDrawOnlyFromTheHeldSet)
{
    for (int mode = 1; mode <= 4; ++mode) {
        rImgInfo info;
        info.CharMode = mode;
        LoadCharSet(info);
        const QString stream = BuildCharStream(100, 50, mode, info.CustomChar);
        const QString set = CharSetOfMode(mode).toString();
        for (QChar c : stream)
            ASSERT_TRUE(set.contains(c)) << "mode " << mode << " drew " << int(c.unicode());
    }
    // A random mode draws from the text it is given, not from the mode's own set, so mode 2 with
    // "xy" yields only those two letters.
    const QString own = BuildCharStream(100, 50, 2, "xy");
    EXPECT_EQ(own.count(u'x') + own.count(u'y'), own.size());
}

TEST(CharStream, RandomModesDrawAnewEachTime)
{
    const QString set(kCharSetRandom.toString());
    // Each stream holds 2,000 random characters, so two equal ones by chance are practically
    // impossible.
    EXPECT_NE(BuildCharStream(100, 10, 1, set), BuildCharStream(100, 10, 1, set));
}

TEST(CharStream, DoubledZeroOfTheFirstSetComesTwiceAsOften)
{
    // 500,000 draws: about 11,364 zeros and 5,682 of each single character,
    // so the bounds below lie many standard deviations out.
    const QString stream = BuildCharStream(500, 500, 1, kCharSetRandom.toString());
    QHash<QChar, int> counts;
    for (QChar c : stream)
        ++counts[c];
    // The set has 88 characters but holds the zero twice, which leaves 87 distinct keys.
    EXPECT_EQ(counts.size(), 87);
    const double ratio = double(counts.value(u'0')) / counts.value(u'a');
    EXPECT_GT(ratio, 1.7);
    EXPECT_LT(ratio, 2.3);
    for (QChar c : { u'9', u'Z', u'<', u'\\', u',' }) {
        EXPECT_GT(counts.value(c), 5000) << int(c.unicode());
        EXPECT_LT(counts.value(c), 6400) << int(c.unicode());
    }
}

TEST(LoadCharSet, StoresTheSetOfRandomModesOnly)
{
    const struct {
        std::uint8_t mode;
        QString customChar;
    } cases[] = {
        { 0, "Glyphmill" },
        { 1, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567890!@#$%^&*()_+-{}[]|\\?/><.," },
        { 2, "ABCDEFGHIJKLMNOPQRSTUVWXYZ" },
        { 3, "abcdefghijklmnopqrstuvwxyz" },
        { 4, "0123456789" },
        { 5, "Glyphmill" },
    };
    for (const auto &c : cases) {
        rImgInfo info;
        info.CharMode = c.mode;
        // The preset text shows which modes leave the field alone: 0 and 5 keep it, while 1 to 4
        // replace it.
        info.CustomChar = "Glyphmill";
        LoadCharSet(info);
        EXPECT_EQ(info.CustomChar, c.customChar) << "mode " << int(c.mode);
    }
    EXPECT_EQ(kCharSetRandom.size(), 88);
}
} // namespace
