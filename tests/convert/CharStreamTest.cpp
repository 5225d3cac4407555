#include "convert/CharSets.h"
#include "convert/CharStream.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {
TEST(CharStream, CustomTextIsRepeatedAndCutToTwoCharactersAPixel)
{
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
        EXPECT_EQ(BuildCharStream(c.width, c.height, TextMode::CustomText, QString::fromLatin1(c.text)), QString::fromLatin1(c.stream))
            << c.text << " on " << c.width << "x" << c.height;
    }
}

TEST(CharStream, LengthIsAlwaysTwiceThePixelCount)
{
    for (int code = 0; code <= 5; ++code) {
        const auto mode = static_cast<TextMode>(code);
        EXPECT_EQ(BuildCharStream(7, 5, mode, "abc").size(), 70) << "mode " << code;
        EXPECT_EQ(BuildCharStream(1000, 750, mode, "Glyphmill").size(), 1500000) << "mode " << code;
        for (const auto &[w, h] : { std::pair { 0, 5 }, { 5, 0 }, { 0, 0 }, { -1, 3 } })
            EXPECT_TRUE(BuildCharStream(w, h, mode, "abc").isEmpty()) << "mode " << code << " " << w << "x" << h;
    }
}

TEST(CharStream, ZeroAndOneRepeatsInEveryRow)
{
    EXPECT_EQ(BuildCharStream(2, 3, TextMode::ZeroAndOne, "ignored"), "010101010101");
}

TEST(CharStream, RandomModesDrawOnlyFromTheHeldSet)
{
    for (TextMode mode : {TextMode::RandomChar, TextMode::CapitalLetters, TextMode::SmallLetters, TextMode::Numeric}) {
        rImgInfo info;
        info.CharMode = mode;
        LoadCharSet(info);
        const QString stream = BuildCharStream(100, 50, mode, info.CustomChar);
        const QString set = CharSetOfMode(mode).toString();
        for (QChar c : stream)
            ASSERT_TRUE(set.contains(c)) << "mode " << int(mode) << " drew " << int(c.unicode());
    }
    const QString own = BuildCharStream(100, 50, TextMode::CapitalLetters, "xy");
    EXPECT_EQ(own.count(u'x') + own.count(u'y'), own.size());
}

TEST(CharStream, RandomModesDrawAnewEachTime)
{
    const QString set(kCharSetRandom.toString());
    EXPECT_NE(BuildCharStream(100, 10, TextMode::RandomChar, set), BuildCharStream(100, 10, TextMode::RandomChar, set));
}

TEST(CharStream, DoubledZeroOfTheFirstSetComesTwiceAsOften)
{
    // 500,000 draws: about 11,364 zeros and 5,682 of each single character,
    // so the bounds below lie many standard deviations out.
    const QString stream = BuildCharStream(500, 500, TextMode::RandomChar, kCharSetRandom.toString());
    QHash<QChar, int> counts;
    for (QChar c : stream)
        ++counts[c];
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
        TextMode mode;
        QString customChar;
    } cases[] = {
        { TextMode::CustomText, "Glyphmill" },
        { TextMode::RandomChar, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567890!@#$%^&*()_+-{}[]|\\?/><.," },
        { TextMode::CapitalLetters, "ABCDEFGHIJKLMNOPQRSTUVWXYZ" },
        { TextMode::SmallLetters, "abcdefghijklmnopqrstuvwxyz" },
        { TextMode::Numeric, "0123456789" },
        { TextMode::ZeroAndOne, "Glyphmill" },
    };
    for (const auto &c : cases) {
        rImgInfo info;
        info.CharMode = c.mode;
        info.CustomChar = "Glyphmill";
        LoadCharSet(info);
        EXPECT_EQ(info.CustomChar, c.customChar) << "mode " << int(c.mode);
    }
    EXPECT_EQ(kCharSetRandom.size(), 88);
}
} // namespace
