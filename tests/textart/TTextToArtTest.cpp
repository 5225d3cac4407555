/*
 * Draws words with TTextToArt and compares the rows of characters with expected ones. A word
 * travels in an rTextInfo through SetPTextInfo(), and OutPut() then gives the trimmed rows. In the
 * Follow effect a pixel holds the index of its letter and 255 means blank, which limits that
 * effect to 255 letters; LiteralFollow() builds the same result layer by layer as a cross-check.
 * The written rows hold for Liberation Sans at 96 dots per inch.
 */
#include "textart/TTextToArt.h"

#include "platform/GlmError.h"
#include "platform/PointSize.h"
#include "tests/textart/TestFonts.h"
#include "textart/TextArtFont.h"
#include "textart/TextArtRows.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <gtest/gtest.h>

namespace {
// The foreground "@" and the background "I" differ, so the rows show which of the two an effect
// wrote. The default 8 points come to 8 * 96 / 72 = 10.67, drawn as 11 pixels, and the written
// rows depend on that size.
rTextInfo Info(const QString &word, std::uint8_t effect, bool constrain = false, int points = 8)
{
    rTextInfo info;
    info.Source = word;
    info.ForeGround = "@";
    info.BackGround = "I";
    info.FontName = LiberationSans();
    info.FontSize = points;
    info.Effect = effect;
    info.Constrain = constrain;
    return info;
}

QStringList Render(const rTextInfo &info)
{
    TTextToArt art(nullptr);
    art.SetPTextInfo(info);
    return art.OutPut();
}

// An empty list and a list of one empty row both give two line breaks here, so tests that expect
// no rows ask isEmpty() on the list instead.
QString Joined(const QStringList &rows)
{
    return '\n' + rows.join('\n') + '\n';
}

class TextToArt : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp() keeps the test body from running, so without the font files a
    // test stops here instead of comparing rows drawn in another face.
    void SetUp() override { ASSERT_FALSE(LiberationSans().isEmpty()); }
};

// "Hi" in Liberation Sans at 8 points, 11 pixels at 96 dots per inch.
TEST_F(TextToArt, EveryEffectOnAShortWord)
{
    struct Case {
        const char *name;
        std::uint8_t effect;
        bool constrain;
        QStringList rows;
    };
    // The plain drawing is 8 rows by 8 columns. Up-Down changes rows 5 to 8 and leaves the
    // crossbar in row 4, while Left-Right changes columns 5 to 8 and turns the crossbar "@@@@@@ @"
    // into "@@@@II I". Both replace ink only; blanks stay blanks.
    const Case cases[] = {
        {"Striking",
         EffectStriking,
         false,
         {"@    @ @", "@    @  ", "@    @ @", "@@@@@@ @", "@    @ @", "@    @ @", "@    @ @", "@    @ @"}},
        {"Common",
         EffectCommon,
         false,
         {"@IIII@I@", "@IIII@II", "@IIII@I@", "@@@@@@I@", "@IIII@I@", "@IIII@I@", "@IIII@I@", "@IIII@I@"}},
        {"Follow",
         EffectFollow,
         false,
         {"H    H i", "H    H  ", "H    H i", "HHHHHH i", "H    H i", "H    H i", "H    H i", "H    H i"}},
        {"Up-Down",
         EffectUpDown,
         false,
         {"@    @ @", "@    @  ", "@    @ @", "@@@@@@ @", "I    I I", "I    I I", "I    I I", "I    I I"}},
        {"Left-Right",
         EffectLeftRight,
         false,
         {"@    I I", "@    I  ", "@    I I", "@@@@II I", "@    I I", "@    I I", "@    I I", "@    I I"}},
        {"Striking, constrained",
         EffectStriking,
         true,
         {"@@        @@  @@", "@@        @@    ", "@@        @@  @@", "@@@@@@@@@@@@  @@", "@@        @@  @@",
          "@@        @@  @@", "@@        @@  @@", "@@        @@  @@"}},
        {"Up-Down, constrained",
         EffectUpDown,
         true,
         {"@@        @@  @@", "@@        @@    ", "@@        @@  @@", "@@@@@@@@@@@@  @@", "II        II  II",
          "II        II  II", "II        II  II", "II        II  II"}},
        // The doubled rows are 16 long, so the split falls after 8.
        {"Left-Right, constrained",
         EffectLeftRight,
         true,
         {"@@        II  II", "@@        II    ", "@@        II  II", "@@@@@@@@IIII  II", "@@        II  II",
          "@@        II  II", "@@        II  II", "@@        II  II"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Joined(Render(Info("Hi", c.effect, c.constrain))), Joined(c.rows)) << c.name;
}

TEST_F(TextToArt, WordOfBlanksGivesNoRowsInEveryEffect)
{
    // The loop runs over the code values, so an effect added after EffectLeftRight needs a new
    // upper bound. The code is printed through int() because a uint8_t would stream as a
    // character.
    for (std::uint8_t effect = EffectStriking; effect <= EffectLeftRight; ++effect) {
        for (const bool constrain : {false, true})
            EXPECT_TRUE(Render(Info("   ", effect, constrain)).isEmpty()) << int(effect) << constrain;
    }
}

TEST_F(TextToArt, ForegroundEqualToBackground)
{
    rTextInfo info = Info("Hi", EffectStriking);
    info.BackGround = "@";
    const QStringList striking = Render(info);
    EXPECT_EQ(striking, Render(Info("Hi", EffectStriking)));

    // Common writes "@" for ink and background alike, so the rows are all blank to the trim and
    // none is left. The two split effects below replace "@" with "@" and so keep the striking
    // rows.
    info.Effect = EffectCommon;
    EXPECT_TRUE(Render(info).isEmpty());
    info.Effect = EffectUpDown;
    EXPECT_EQ(Render(info), striking);
    info.Effect = EffectLeftRight;
    EXPECT_EQ(Render(info), striking);
}

TEST_F(TextToArt, FollowWritesRepeatedLettersAsThemselves)
{
    EXPECT_EQ(Joined(Render(Info("oo", EffectFollow))),
              Joined({" ooo   ooo ", "o   o o   o", "o   o o   o", "o   o o   o", "o   o o   o", " ooo   ooo "}));
}

// The letter I equals the background character; in "Follow" it is still ink
// and its column is not cut.
TEST_F(TextToArt, FollowLetterEqualToBackgroundIsContent)
{
    EXPECT_EQ(Joined(Render(Info("HI", EffectFollow))),
              Joined({"H    H I", "H    H I", "H    H I", "HHHHHH I", "H    H I", "H    H I", "H    H I", "H    H I"}));
}

TEST_F(TextToArt, BlankRowsInsideAGlyphStay)
{
    struct Case {
        const char *word;
        QStringList rows;
    };
    // Only outer blank rows are trimmed, so the gap under the dot of the i stays as a row one
    // blank wide. The colon keeps its blank first column, since nothing is cut on the left.
    const Case cases[] = {
        {"i", {"@", " ", "@", "@", "@", "@", "@", "@"}},
        {":", {" @", "  ", "  ", "  ", "  ", " @"}},
        {"=", {"@@@@@", "     ", "@@@@@"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Joined(Render(Info(c.word, EffectStriking))), Joined(c.rows)) << c.word;
}

TEST_F(TextToArt, UpDownChangesASingleRowWhole)
{
    // One row splits at 1 / 2 = 0, so the lower part is the whole drawing.
    EXPECT_EQ(Render(Info("-", EffectUpDown)), QStringList {"III"});
}

// Italic letters lean past their advance; the raster twice the word's width
// keeps that part.
TEST_F(TextToArt, KeepsInkBeyondTheMeasuredWidth)
{
    rTextInfo info = Info("f", EffectStriking, false, 20);
    info.Italic = true;
    const QStringList rows = Render(info);
    ASSERT_FALSE(rows.isEmpty());
    QFont font(LiberationSans());
    font.setPixelSize(PointsToScreenPixels(20));
    font.setItalic(true);
    EXPECT_GT(rows.first().size(), QFontMetrics(font).horizontalAdvance("f"));
}

TEST_F(TextToArt, BoldAndItalicChangeTheDrawing)
{
    const QStringList regular = Render(Info("Hi", EffectStriking));
    rTextInfo bold = Info("Hi", EffectStriking);
    bold.Bold = true;
    rTextInfo italic = Info("Hi", EffectStriking);
    italic.Italic = true;
    EXPECT_EQ(Joined(Render(bold)),
              Joined({"@@  @@ @@", "@@  @@   ", "@@  @@ @@", "@@@@@@ @@", "@@  @@ @@", "@@  @@ @@", "@@  @@ @@",
                      "@@  @@ @@"}));
    EXPECT_EQ(Joined(Render(italic)),
              Joined({"   @    @ @", "   @    @  ", "  @    @ @ ", "  @@@@@@ @ ", "  @    @ @ ", "  @    @ @ ",
                      " @    @ @  ", " @    @ @  "}));
}

TEST_F(TextToArt, FollowMarksTheLast255LettersUpTo254)
{
    const QStringList rows = Render(Info(QString(254, 'a') + 'Z', EffectFollow));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_TRUE(rows.join(QString()).contains('Z'));
}

// A longer word is drawn up to its 255th letter.
TEST_F(TextToArt, FollowDrawsTheFirst255Letters)
{
    const QStringList longer = Render(Info(QString(255, 'a') + 'Z', EffectFollow));
    EXPECT_EQ(longer, Render(Info(QString(255, 'a'), EffectFollow)));
    EXPECT_FALSE(longer.join(QString()).contains('Z'));
}

// Letters after the 255th would ink with wrapped indexes as earlier letters
// and widen the rows; wide ones make that plain to see.
TEST_F(TextToArt, FollowLeavesOutEveryLetterAfterThe255th)
{
    const QStringList drawn = Render(Info(QString(255, 'l'), EffectFollow));
    // The first extra letter would have index 255, the blank, and the second index 256, which
    // wraps to 0 in a byte and would read as an "l".
    for (const char *extra : {"W", "WW", "WWWWWWWW"}) {
        const QStringList longer = Render(Info(QString(255, 'l') + extra, EffectFollow));
        EXPECT_EQ(longer, drawn) << extra;
        EXPECT_FALSE(longer.join(QString()).contains('W')) << extra;
    }
}

// A leading blank is part of the word: its advance stays as blank columns.
TEST_F(TextToArt, LeadingBlankKeepsItsColumns)
{
    QFont font(LiberationSans());
    font.setPixelSize(11);
    // The advance in whole pixels is the number of blank columns expected before the word, at the
    // 11 pixels that the 8 points of Info() give. At 0 the shifted rows would equal the plain ones
    // and the comparison would prove nothing, hence the assertion below.
    const int blank = qRound(QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
    ASSERT_GT(blank, 0);
    for (const std::uint8_t effect : {EffectStriking, EffectFollow}) {
        QStringList shifted = Render(Info("Hi", effect));
        for (QString &row : shifted)
            row.prepend(QString(blank, ' '));
        EXPECT_EQ(Joined(Render(Info(" Hi", effect))), Joined(shifted)) << int(effect);
    }
}

TEST_F(TextToArt, OtherEffectsDrawTheWholeLongWord)
{
    const QStringList rows = Render(Info(QString(255, 'l') + "lll", EffectStriking));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_GT(rows.first().size(), Render(Info(QString(255, 'l'), EffectStriking)).first().size());
}

// The layer rule with nothing left out: every prefix drawn as text on one
// working raster over what the one before left, its ink marked with the
// prefix's last index, a copy kept; the copies drawn over the result from the
// last to the first, 255 being transparent.
QStringList LiteralFollow(const rTextInfo &info)
{
    QFont font(info.FontName);
    font.setPixelSize(PointsToScreenPixels(info.FontSize));
    font.setItalic(info.Italic);
    font.setBold(info.Bold);
    // Without smoothing a pixel is either 0 or 255. A grey in between would escape the test for 0
    // below and be read as a letter index.
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    const int width = 2 * metrics.horizontalAdvance(info.Source);
    const int height = metrics.height();
    QImage work(width, height, QImage::Format_Grayscale8);
    work.fill(255);
    QList<QImage> layers;
    // The index k - 1 has to stay below 255, so the word may have at most 255 letters. It counts
    // UTF-16 units, so a character made of a surrogate pair does not fit this function.
    for (int k = 1; k <= info.Source.size(); ++k) {
        const QString prefix = info.Source.left(k);
        QPainter painter(&work);
        // Only the advance of the prefix is cleared, so ink that leaned past it remains from the
        // earlier pass. Inside it the old marks vanish, and the whole prefix is drawn in black
        // again and marked anew.
        painter.fillRect(0, 0, metrics.horizontalAdvance(prefix), height, Qt::white);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(0, metrics.ascent(), prefix);
        painter.end();
        for (int y = 0; y < height; ++y) {
            uchar *row = work.scanLine(y);
            for (int x = 0; x < width; ++x)
                row[x] = row[x] == 0 ? uchar(k - 1) : row[x];
        }
        layers.append(work.copy());
    }
    QImage result(width, height, QImage::Format_Grayscale8);
    result.fill(255);
    // Going from last to first lets the earlier letters win. For "fj" the second layer marks both
    // letters 1, then the first sets the f back to 0, so a pixel that both letters ink shows an
    // "f".
    for (qsizetype k = layers.size() - 1; k >= 0; --k) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (layers[k].constScanLine(y)[x] != 255)
                    result.scanLine(y)[x] = layers[k].constScanLine(y)[x];
            }
        }
    }
    QStringList rows;
    for (int y = 0; y < height; ++y) {
        QString row;
        for (int x = 0; x < width; ++x) {
            const uchar v = result.constScanLine(y)[x];
            row += v == 255 ? QChar(' ') : info.Source[v];
        }
        rows.append(row);
    }
    TextArtRows::TrimLines(rows, " ", info.Constrain);
    return rows;
}

TEST_F(TextToArt, FollowEqualsTheLayerRuleWhereGlyphsOverlap)
{
    struct Case {
        const char *word;
        int points;
        bool italic;
        bool bold;
    };
    const Case cases[] = {
        // Each of the first four has a pixel that both of its letters ink.
        {"fj", 8, true, false},    {"fy", 8, false, true},     {"kx", 8, false, true},
        {"rj", 8, true, true},     {"WAVE", 8, false, false},  {"VAVA", 14, true, false},
        {"T//__y", 9, true, true}, {"fifl", 12, false, false}, {"a b a", 8, false, true},
    };
    for (const Case &c : cases) {
        rTextInfo info = Info(c.word, EffectFollow, false, c.points);
        info.Italic = c.italic;
        info.Bold = c.bold;
        EXPECT_EQ(Joined(Render(info)), Joined(LiteralFollow(info))) << c.word;
    }
}

TEST_F(TextToArt, MappersByPixelValue)
{
    TTextToArt art(nullptr);
    rTextInfo info = Info(QString::fromUtf8("x\xF0\x9F\x98\x80y"), EffectFollow);
    art.SetPTextInfo(info);
    struct Case {
        int value;
        QString striking, common, follow;
    };
    // Values count whole characters: the middle one is a surrogate pair, yet 1 gives all of it and
    // 2 gives the "y". At 3 and 254 the word has no letter, so FollowChar() gives an empty text
    // while the other two still give ink.
    const Case cases[] = {
        {255, " ", "I", " "}, {0, "@", "@", "x"}, {1, "@", "@", QString::fromUtf8("\xF0\x9F\x98\x80")},
        {2, "@", "@", "y"},   {3, "@", "@", ""},  {254, "@", "@", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(art.StrikingChar(c.value), c.striking) << c.value;
        EXPECT_EQ(art.CommonChar(c.value), c.common) << c.value;
        EXPECT_EQ(art.FollowChar(c.value), c.follow) << c.value;
    }
}

TEST_F(TextToArt, MarkLetterPixelsChangesOnlyFreshInk)
{
    Gray8 raster(3, 2, kGray8Format);
    // 0 is fresh ink and takes the new index 9, 7 is the mark of an earlier letter and 255 is
    // blank. The last two must stay, or a later letter would take over what is not its own.
    const uchar before[2][3] = {{0, 255, 7}, {255, 0, 0}};
    for (int y = 0; y < 2; ++y)
        std::copy(before[y], before[y] + 3, raster.scanLine(y));
    TTextToArt(nullptr).MarkLetterPixels(raster, 9);
    const uchar after[2][3] = {{9, 255, 7}, {255, 9, 9}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(raster.constScanLine(y)[x], after[y][x]) << x << "," << y;
    }
}

TEST_F(TextToArt, KeepsItsOwnCopyOfTheOptionsAndRendersAfreshOnEveryReading)
{
    rTextInfo info = Info("Hi", EffectStriking);
    TTextToArt art(nullptr);
    art.SetPTextInfo(info);
    // Changed after the options were handed over: an object that only referred to them would now
    // draw an "x".
    info.Source = "x";
    const QStringList first = art.OutPut();
    EXPECT_EQ(first, Render(Info("Hi", EffectStriking)));
    EXPECT_EQ(art.OutPut(), first);
}

TEST_F(TextToArt, EmptyWordGivesNoRows)
{
    EXPECT_TRUE(Render(Info("", EffectStriking)).isEmpty());
    EXPECT_TRUE(Render(Info("", EffectFollow)).isEmpty());
}

TEST_F(TextToArt, UnknownFaceStillDraws)
{
    rTextInfo info = Info("Hi", EffectStriking);
    info.FontName = "No Such Face";
    EXPECT_FALSE(Render(info).isEmpty());
}

TEST_F(TextToArt, WordTooLargeToDrawFailsWithAMessage)
{
    // At 96 dots per inch 72 points are 96 pixels, which makes 100000 letters millions of pixels
    // wide. FAIL() returns from the test without throwing, so the handler below sees only errors
    // from the drawing.
    try {
        Render(Info(QString(100000, 'W'), EffectStriking, false, 72));
        FAIL() << "no error";
    } catch (const GlmError &error) {
        EXPECT_EQ(error.message(), "The text is too large to draw");
    }
}
} // namespace
