/*
 * Covers the text that mirrors the canvas: fitting lines to a size, and keeping a text document in
 * step with them. FreeDrawText counts its own lines and writes changes through to the view, so
 * tests change the text and then read the view. A stroke must touch one character of the document,
 * not the whole line.
 */
#include "freedraw/FreeDrawText.h"
#include "freedraw/FreeDrawLines.h"
#include "freedraw/UnitFreeDraw.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

QStringList L(std::initializer_list<const char *> lines)
{
    QStringList out;
    for (const char *line : lines)
        out.append(QString::fromLatin1(line));
    return out;
}

struct ResizeCase {
    QStringList lines;
    int width;
    int height;
    QStringList expected;
};

class ResizeLinesCases : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(ResizeLinesCases, GivesHeightLinesOfExactlyWidth)
{
    const ResizeCase &c = GetParam();
    EXPECT_EQ(ResizeFreeDrawLines(c.lines, c.width, c.height), c.expected);
}

// Short lines are filled with spaces and long ones cut; a missing line comes as spaces. Height 0
// leaves no lines, while width 0 still leaves one empty line a row.
INSTANTIATE_TEST_SUITE_P(Cases, ResizeLinesCases,
                         ::testing::Values(ResizeCase {L({"ab"}), 3, 2, L({"ab ", "   "})},
                                           ResizeCase {L({"abcd", "efgh", "ijkl"}), 2, 2, L({"ab", "ef"})},
                                           ResizeCase {L({"a", "abcdef"}), 3, 2, L({"a  ", "abc"})},
                                           ResizeCase {L({}), 2, 1, L({"  "})},
                                           ResizeCase {L({"ab", "cd"}), 2, 0, L({})},
                                           ResizeCase {L({"ab"}), 0, 2, L({"", ""})}));

TEST(FreeDrawLines, ShrinkAndGrowKeepsOnlyTheCommonCorner)
{
    QStringList lines = FreeDrawBlankLines(60, 20);
    // The kept corner is 30 x 10: b is its last cell, c lies one column and d one row beyond it.
    lines[0][0] = 'a';
    lines[9][29] = 'b';
    lines[9][30] = 'c';
    lines[10][0] = 'd';
    lines[19][59] = 'e';
    const QStringList back = ResizeFreeDrawLines(ResizeFreeDrawLines(lines, 30, 10), 60, 20);
    QStringList expected = FreeDrawBlankLines(60, 20);
    expected[0][0] = 'a';
    expected[9][29] = 'b';
    EXPECT_EQ(back, expected);
}

TEST(FreeDrawLines, BlankLines)
{
    EXPECT_EQ(FreeDrawBlankLines(3, 2), L({"   ", "   "}));
    EXPECT_EQ(FreeDrawBlankLines(0, 2), L({"", ""}));
    EXPECT_TRUE(FreeDrawBlankLines(3, 0).isEmpty());
}

class FreeDrawTextTest : public ::testing::Test {
protected:
    QString Shown() const { return view.toPlainText(); }

    // Declared before the text that takes its address, so it is built first and destroyed last.
    QTextDocument view;
    FreeDrawText text {&view};
};

TEST_F(FreeDrawTextTest, ViewShowsTheLinesAsTheyChange)
{
    text.AppendLines(L({"abc", "def"}));
    EXPECT_EQ(Shown(), QStringLiteral("abc\ndef"));
    text.AppendLines(L({"ghi"}));
    EXPECT_EQ(Shown(), QStringLiteral("abc\ndef\nghi"));
    text.ReplaceLine(1, QStringLiteral("dXf"));
    EXPECT_EQ(Shown(), QStringLiteral("abc\ndXf\nghi"));
    // A shorter line must also remove the characters left at the end.
    text.ReplaceLine(2, QStringLiteral("g"));
    EXPECT_EQ(Shown(), QStringLiteral("abc\ndXf\ng"));
    text.Clear();
    EXPECT_EQ(text.LineCount(), 0);
    EXPECT_EQ(Shown(), QString());
}

TEST_F(FreeDrawTextTest, EmptyLinesStayCountedThoughTheViewLooksEmpty)
{
    text.AppendLines(L({"", ""}));
    // A document has one block even when it holds no line, so the count must come from the text.
    EXPECT_EQ(text.LineCount(), 2);
    EXPECT_EQ(view.blockCount(), 2);
}

TEST_F(FreeDrawTextTest, AStrokeRewritesOneCharacterOfTheView)
{
    struct Change {
        int position, removed, added;
    };
    text.SetLines(FreeDrawBlankLines(60, 20));
    QList<Change> changes;
    view.documentLayout(); // the document reports changes only once it has a layout
    QObject::connect(&view, &QTextDocument::contentsChange, [&](int position, int removed, int added) {
        changes.append({position, removed, added});
    });
    // ReplaceCharAt returns the whole line; ReplaceLine has to narrow it to the single character
    // that differs.
    text.ReplaceLine(4, ReplaceCharAt(text.Line(4), QStringLiteral("A"), 11));
    ASSERT_EQ(changes.size(), 1);
    // Four lines of 60 characters and a break come first, so the block starts at 244 and the
    // change at 255.
    EXPECT_EQ(changes[0].position, view.findBlockByNumber(4).position() + 11);
    EXPECT_EQ(changes[0].removed, 1);
    EXPECT_EQ(changes[0].added, 1);
    EXPECT_EQ(view.findBlockByNumber(4).text(), text.Line(4));
}

} // namespace
