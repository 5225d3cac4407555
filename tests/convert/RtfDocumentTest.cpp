/*
 * Tests how a picture becomes a document of text rows and colour runs, and how that document is
 * then visited piece by piece. Most tests build small pictures through BuildRtfOutput and compare
 * runs, rows, step counts or font settings with values worked out by hand. The last one fills a
 * document directly, so the visiting is checked apart from the building.
 */
#include "convert/RtfDocument.h"
#include "tests/convert/TestPictures.h"

#include <gtest/gtest.h>

namespace {
constexpr QRgb A = kRed;
constexpr QRgb B = kGreen;
constexpr QRgb C = kBlue;
constexpr QRgb White = kWhite;

TColor colorOf(QRgb rgb)
{
    // TColor keeps red in the lowest byte and blue in the third, the reverse of QRgb: qRgb(1, 2,
    // 3) becomes 0x030201.
    return TColor(qRed(rgb)) | TColor(qGreen(rgb)) << 8 | TColor(qBlue(rgb)) << 16;
}

struct ExpectedRun {
    // Start and length count text positions: two characters for a pixel and two more for the break
    // after each row.
    int start;
    int length;
    QRgb rgb;
};

void expectRuns(const RtfDocument &doc, const std::vector<ExpectedRun> &expected, const char *what)
{
    // Guards the indexing below; on a mismatch only this helper returns, and the caller goes on
    // with its next case.
    ASSERT_EQ(doc.Runs.size(), expected.size()) << what;
    std::size_t i = 0;
    for (const ExpectedRun &run : expected) {
        EXPECT_EQ(doc.Runs[i].Start, run.start) << what << ", run " << i;
        EXPECT_EQ(doc.Runs[i].Length, run.length) << what << ", run " << i;
        EXPECT_EQ(doc.Runs[i].Color, colorOf(run.rgb)) << what << ", run " << i;
        ++i;
    }
}

TEST(BuildRtfOutput, RunsFollowTheColourChangesAcrossRowEnds)
{
    // In "A B / B C", A covers 0 to 2. B takes its pixel, the row break and the next pixel, 6
    // positions from 2, and C takes its pixel and the final break, 4 from 8. A break thus belongs
    // to the run of the pixel before it.
    const struct {
        const char *what;
        Bitmap24 picture;
        std::vector<ExpectedRun> runs;
    } cases[] = {
        {"A B / B C", pictureOf(2, 2, {A, B, B, C}), {{0, 2, A}, {2, 6, B}, {8, 4, C}}},
        {"one colour", pictureOf(3, 2, {A, A, A, A, A, A}), {{0, 16, A}}},
        {"all white", pictureOf(2, 1, {White, White}), {{0, 6, White}}},
        {"white first", pictureOf(3, 1, {White, A, A}), {{0, 2, White}, {2, 6, A}}},
        {"single pixel in a row", pictureOf(3, 1, {A, B, A}), {{0, 2, A}, {2, 2, B}, {4, 4, A}}},
        {"last pixel differs", pictureOf(2, 2, {A, A, A, C}), {{0, 8, A}, {8, 4, C}}},
    };
    for (const auto &c : cases)
        expectRuns(BuildRtfOutput(c.picture, rtfOfCustomText("ab"), {}), c.runs, c.what);
}

TEST(BuildRtfOutput, RowsAreTheCharacterStreamCutPerPixelRow)
{
    const RtfDocument doc = BuildRtfOutput(pictureOf(2, 3, {A, A, B, B, C, C}), rtfOfCustomText("xyz"), {});
    // The custom text carries on across rows instead of restarting: the first row ends on "x", so
    // the second begins with "y". Three rows of 4 characters and a 2-position break make 18.
    EXPECT_EQ(doc.Rows, QStringList({"xyzx", "yzxy", "zxyz"}));
    EXPECT_EQ(doc.TextLength(), 18);
}

TEST(BuildRtfOutput, StepsOncePerRow)
{
    int steps = 0;
    BuildRtfOutput(pictureOf(4, 3, {}), rtfOfCustomText("a"), [&] { ++steps; });
    EXPECT_EQ(steps, 3);
}

TEST(BuildRtfOutput, EmptyPictureGivesAnEmptyDocument)
{
    const RtfDocument doc = BuildRtfOutput(Bitmap24(), rtfOfCustomText("ab"), {});
    EXPECT_TRUE(doc.Rows.isEmpty());
    EXPECT_TRUE(doc.Runs.empty());
    EXPECT_EQ(doc.TextLength(), 0);
}

TEST(BuildRtfOutput, TakesTheChosenFontAndIgnoresLineHeight)
{
    rImgInfo info = rtfOfCustomText("ab");
    info.FontName = "DejaVu Sans Mono";
    info.FontSize = 9;
    info.Italic = true;
    const Bitmap24 picture = pictureOf(2, 2, {A, B, B, C});
    const RtfDocument normal = BuildRtfOutput(picture, info, {});
    EXPECT_EQ(normal.FontName, "DejaVu Sans Mono");
    EXPECT_EQ(normal.FontSize, 9);
    EXPECT_FALSE(normal.Bold);
    EXPECT_TRUE(normal.Italic);
    // Compares only the rows and the number of runs with those made at the info's initial line
    // height.
    for (int lineHeight : {7, -7}) {
        info.LineHeight = lineHeight;
        const RtfDocument other = BuildRtfOutput(picture, info, {});
        EXPECT_EQ(other.Rows, normal.Rows) << lineHeight;
        EXPECT_EQ(other.Runs.size(), normal.Runs.size()) << lineHeight;
    }
}

TEST(ForEachRtfPiece, VisitsRowTextAndBreaksInTheirRuns)
{
    RtfDocument doc;
    doc.Rows = {"abcd", "efgh"};
    // The middle run spans the row end: it covers "cd", the break and "ef", so it has to come out
    // as three pieces.
    doc.Runs = {{0, 2, 1, 0}, {2, 6, 2, 0}, {8, 4, 3, 0}};
    QStringList seen;
    ForEachRtfPiece(doc, [&](const RtfPiece &piece) {
        // Notes the run's index, then the text or "|" for a break, so one comparison checks order,
        // cutting and run together.
        seen << QString::number(piece.Run) + (piece.LineBreak ? QStringLiteral("|") : piece.Text.toString());
    });
    EXPECT_EQ(seen, QStringList({"0ab", "1cd", "1|", "1ef", "2gh", "2|"}));
}
} // namespace
