/*
 * Checks the character stream that gives a picture two characters a pixel: its length, its content
 * in each text mode, and how it is cut into rows. LoadCharSet puts a random mode's set into the
 * options, BuildCharStream draws from the text it is handed, and StreamRows splits the result.
 * Tests of random output check membership, counts or inequality, since the draws cannot be
 * foreseen.
 */
#include "convert/CharStream.h"
#include "convert/CharSets.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
// Custom text is repeated and cut to two characters a pixel. A character
// beyond U+FFFF is two UTF-16 units but one character: the stream holds
// 2*W*H whole characters.
TEST(CharStream, CustomTextIsRepeatedAndCutToTwoCharactersAPixel)
{
    const struct {
        const char *text;
        int width;
        int height;
        const char *stream;
    } cases[] = {
        {"ab", 3, 1, "ababab"},       {"abc", 2, 2, "abcabcab"},   {"abcd", 1, 1, "ab"},
        {" a b", 3, 1, " a b a"},     {"abc", 5, 1, "abcabcabca"}, {"x", 2, 2, "xxxxxxxx"},
        {"a😀b", 3, 1, "a😀ba😀b"}, {"😀", 1, 1, "😀😀"},       {"😀", 2, 2, "😀😀😀😀😀😀😀😀"},
        {"x😀", 1, 2, "x😀x😀"},    {"𝄞ab", 1, 1, "𝄞a"},     {"é😀中", 2, 1, "é😀中é"},
    };
    for (const auto &c : cases) {
        const QString stream = BuildCharStream(c.width, c.height, TextMode::CustomText, QString::fromUtf8(c.text));
        EXPECT_EQ(stream, QString::fromUtf8(c.stream)) << c.text << " on " << c.width << "x" << c.height;
        // toUcs4() joins surrogate pairs, so this counts characters where size() would count
        // UTF-16 units: "a😀ba😀b" is 6 characters but 8 units.
        EXPECT_EQ(stream.toUcs4().size(), 2 * c.width * c.height) << c.text;
    }
}

TEST(CharStream, RandomDrawsFromASetBeyondUffffAreWholeCharacters)
{
    const QString stream = BuildCharStream(20, 10, TextMode::RandomChar, QString::fromUtf8("😀x"));
    const QList<uint> characters = stream.toUcs4();
    ASSERT_EQ(characters.size(), 400);
    // Half of a surrogate pair would be neither character, and the sum would fall short of 400.
    EXPECT_EQ(characters.count(0x1F600u) + characters.count(uint('x')), 400);
    // An even draw gives about 200, so 100 leaves ample room for chance while still proving that
    // the character beyond U+FFFF is drawn.
    EXPECT_GT(characters.count(0x1F600u), 100);
}

TEST(StreamRows, CutsRowsOfTwoCharactersAPixel)
{
    const QString stream = QString::fromUtf8("a😀ba😀bcdefgh");
    // Four characters a row, whatever their length in units: the first two rows are 5 UTF-16 units
    // long, the last one 4. The rows are views, so stream has to outlive them.
    const std::vector<QStringView> rows = StreamRows(stream, 2, 3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].toString(), QString::fromUtf8("a😀ba"));
    EXPECT_EQ(rows[1].toString(), QString::fromUtf8("😀bcd"));
    EXPECT_EQ(rows[2].toString(), QString::fromUtf8("efgh"));
    // Without columns there are still three rows, all empty; without rows the list itself is
    // empty.
    const std::vector<QStringView> noColumns = StreamRows(QString(), 0, 3);
    EXPECT_EQ(noColumns.size(), 3u);
    EXPECT_TRUE(std::all_of(noColumns.begin(), noColumns.end(), [](QStringView row) { return row.isEmpty(); }));
    EXPECT_TRUE(StreamRows(QString(), 3, 0).empty());
}

TEST(CharStream, LengthIsAlwaysTwiceThePixelCount)
{
    for (int code = 0; code <= 5; ++code) {
        const auto mode = static_cast<TextMode>(code);
        // size() counts UTF-16 units, which equals the character count here because the text and
        // the sets are plain ASCII.
        EXPECT_EQ(BuildCharStream(7, 5, mode, "abc").size(), 70) << "mode " << code;
        EXPECT_EQ(BuildCharStream(1000, 750, mode, "Glyphmill").size(), 1500000) << "mode " << code;
        // A zero or negative side must give an empty stream; -1 by 3 would otherwise ask for -6
        // characters.
        for (const auto &[w, h] : {std::pair {0, 5}, {5, 0}, {0, 0}, {-1, 3}})
            EXPECT_TRUE(BuildCharStream(w, h, mode, "abc").isEmpty()) << "mode " << code << " " << w << "x" << h;
    }
}

TEST(CharStream, ZeroAndOneRepeatsInEveryRow)
{
    // A row is 2*W characters, an even number, so each row starts with 0 again; the text passed in
    // has no effect in this mode.
    EXPECT_EQ(BuildCharStream(2, 3, TextMode::ZeroAndOne, "ignored"), "010101010101");
}

TEST(CharStream, RandomModesDrawOnlyFromTheHeldSet)
{
    for (TextMode mode : {TextMode::RandomChar, TextMode::CapitalLetters, TextMode::SmallLetters, TextMode::Numeric}) {
        rImgInfo info;
        info.CharMode = mode;
        // Fills info.CustomChar with the mode's set, which the next call draws from.
        LoadCharSet(info);
        const QString stream = BuildCharStream(100, 50, mode, info.CustomChar);
        const QString set = CharSetOfMode(mode).toString();
        for (QChar c : stream)
            ASSERT_TRUE(set.contains(c)) << "mode " << int(mode) << " drew " << int(c.unicode());
    }
    // The text passed in decides the set, not the mode: capital letters with "xy" gives nothing
    // but x and y.
    const QString own = BuildCharStream(100, 50, TextMode::CapitalLetters, "xy");
    EXPECT_EQ(own.count(u'x') + own.count(u'y'), own.size());
}

TEST(CharStream, RandomModesDrawAnewEachTime)
{
    const QString set(kCharSetRandom.toString());
    // Two streams of 2,000 characters from 87 different ones will not be equal by chance.
    EXPECT_NE(BuildCharStream(100, 10, TextMode::RandomChar, set), BuildCharStream(100, 10, TextMode::RandomChar, set));
}

// A large stream is drawn in blocks at the same time, each with its own
// generator: no block may repeat another.
TEST(CharStream, BlocksOfALargeRandomStreamDiffer)
{
    const QString stream = BuildCharStream(1000, 750, TextMode::RandomChar, kCharSetRandom.toString());
    QSet<QString> pieces;
    // Takes 1,000 characters at each multiple of 65,536. Equal pieces merge in the set, so a
    // repeated block makes it smaller than the number of samples, (1,500,000 - 1,000) / 65,536 + 1
    // = 23.
    for (qsizetype start = 0; start + 1000 <= stream.size(); start += 65536)
        pieces.insert(stream.mid(start, 1000));
    EXPECT_EQ(pieces.size(), (stream.size() - 1000) / 65536 + 1);
}

TEST(CharStream, DoubledZeroOfTheFirstSetComesTwiceAsOften)
{
    // 500,000 draws: about 11,364 zeros and 5,682 of each single character,
    // so the bounds below lie many standard deviations out.
    const QString stream = BuildCharStream(500, 500, TextMode::RandomChar, kCharSetRandom.toString());
    QHash<QChar, int> counts;
    for (QChar c : stream)
        ++counts[c];
    // The set has 88 places, but 0 fills two of them.
    EXPECT_EQ(counts.size(), 87);
    const double ratio = double(counts.value(u'0')) / counts.value(u'a');
    EXPECT_GT(ratio, 1.7);
    EXPECT_LT(ratio, 2.3);
    // The comma is the last character of the set, so a draw whose range ends one short would show
    // here as a count of 0.
    for (QChar c : {u'9', u'Z', u'<', u'\\', u','}) {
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
        {TextMode::CustomText, "Glyphmill"},
        {TextMode::RandomChar,
         "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567890!@#$%^&*()_+-{}[]|\\?/><.,"},
        {TextMode::CapitalLetters, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {TextMode::SmallLetters, "abcdefghijklmnopqrstuvwxyz"},
        {TextMode::Numeric, "0123456789"},
        {TextMode::ZeroAndOne, "Glyphmill"},
    };
    // Each case starts from the same text, so "Glyphmill" in the result means that the mode left
    // the options alone.
    for (const auto &c : cases) {
        rImgInfo info;
        info.CharMode = c.mode;
        info.CustomChar = "Glyphmill";
        LoadCharSet(info);
        EXPECT_EQ(info.CustomChar, c.customChar) << "mode " << int(c.mode);
    }
    // 26 small and 26 capital letters, 11 digits with the second 0, and 25 signs.
    EXPECT_EQ(kCharSetRandom.size(), 88);
}
} // namespace
