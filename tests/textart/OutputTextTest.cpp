/*
 * Checks how output text is split into lines, measured, and joined with a new rendering. Raw text
 * goes through WithPlainLineBreaks() before LinesOfText(), and the joins work on lists of such
 * lines. Expected lists are written out with their trailing blanks, which are part of the result.
 */
#include "textart/OutputText.h"
#include "platform/TextLines.h"

#include <gtest/gtest.h>

namespace {
TEST(OutputTextLines, AFinalLineBreakStartsNoLine)
{
    EXPECT_TRUE(LinesOfText("").isEmpty());
    EXPECT_EQ(LinesOfText("a\nb"), (QStringList {"a", "b"}));
    EXPECT_EQ(LinesOfText("a\nb\n"), (QStringList {"a", "b"}));
    // A lone break ends one empty line, whereas the empty text above has no line at all.
    EXPECT_EQ(LinesOfText("\n"), QStringList {""});
    EXPECT_EQ(LinesOfText("a\n\nb"), (QStringList {"a", "", "b"}));
}

TEST(OutputTextLines, ParagraphEndsAndLineSeparatorsBreakLines)
{
    const QString raw = QString("ab") + QChar(QChar::LineSeparator) + "cd" + QChar(QChar::ParagraphSeparator)
        + QChar(0xA0) + QChar(QChar::LineSeparator);
    EXPECT_EQ(WithPlainLineBreaks(raw), QString("ab\ncd\n") + QChar(0xA0) + "\n");
    EXPECT_EQ(LinesOfText(WithPlainLineBreaks(raw)), (QStringList {"ab", "cd", QString(QChar(0xA0))}));
}

TEST(OutputTextWidth, IsTheLongestLineInCharacters)
{
    EXPECT_EQ(GetOutputWidth({}), 0);
    EXPECT_EQ(GetOutputWidth({"ab", "abcd", ""}), 4);
    // Each of the two characters is a surrogate pair, so the QString holds 4 units; the width
    // counts whole characters and gives 2.
    EXPECT_EQ(GetOutputWidth({QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80")}), 2);
}

TEST(OutputTextJoin, VerticallyAfterALineOfOneBlank)
{
    EXPECT_EQ(JoinVertically({"abc"}, {"@@", "@"}), (QStringList {"abc", " ", "@@", "@"}));
    EXPECT_EQ(JoinVertically({}, {"@@"}), (QStringList {" ", "@@"}));
    EXPECT_EQ(JoinVertically({"abc"}, {}), (QStringList {"abc", " "}));
}

TEST(OutputTextJoin, Horizontally)
{
    struct Case {
        const char *name;
        QStringList output, rendering, joined;
    };
    const QString twenty(20, ' ');
    // In the first case the longest line has 20 characters, so rows 4 and 5 of the rendering
    // follow 20 blanks and the joining one. The shorter lines are not padded: "x" becomes "x 1".
    const Case cases[] = {
        {"longer rendering: blank lines as wide as the longest line first",
         {"x", QString(20, 'y'), "zz"},
         {"1", "2", "3", "4", "5"},
         {"x 1", QString(20, 'y') + " 2", "zz 3", twenty + " 4", twenty + " 5"}},
        {"shorter rendering: the other lines only gain a blank",
         {"a", "b", "c", "d", "e"},
         {"1", "2", "3"},
         {"a 1", "b 2", "c 3", "d ", "e "}},
        {"empty output: every row after one blank", {}, {"1", "2"}, {" 1", " 2"}},
        {"empty rendering: every line gains a blank", {"a", "bb"}, {}, {"a ", "bb "}},
        {"unequal lines stay unequal", {"a", "bbb"}, {"1", "2"}, {"a 1", "bbb 2"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(JoinHorizontally(c.output, c.rendering), c.joined) << c.name;
}
} // namespace
