/*
 * Checks the helpers that turn option texts and list positions into values: a text is blank when
 * it holds nothing above code 32, a font size must be a whole number or a GlmError quotes the
 * text, and an effect index outside the list gives the same effect as index 0.
 */
#include "textart/TextArtOptions.h"

#include "platform/GlmError.h"
#include "textart/rTextInfo.h"

#include <gtest/gtest.h>

namespace {
TEST(TextArtOptionsBlank, OnlyCodesUpTo32CountAsBlank)
{
    struct Case {
        QString text;
        bool blank;
    };
    const Case cases[] = {
        {"", true},          {" ", true},  {"\t\r\n", true}, {QString(QChar(1)), true},
        {"@", false},        {" @ ", false}, {"!", false},
        // A no-break space is no blank to the trim of codes 0 to 32.
        {QString(QChar(0xA0)), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsBlankCharText(c.text), c.blank) << c.text.toStdString();
}

TEST(TextArtOptionsSize, ReadsWholeNumbersAndNamesTheTextOtherwise)
{
    EXPECT_EQ(FontSizeFromText("8"), 8);
    EXPECT_EQ(FontSizeFromText("72"), 72);
    for (const QString &text : {QString(), QStringLiteral("abc"), QStringLiteral("1.5")}) {
        try {
            FontSizeFromText(text);
            // Reached only when no exception came. Without this line a call that accepts bad text
            // would pass unnoticed, since the comparison stands in the catch block.
            ADD_FAILURE() << "no error for '" << text.toStdString() << "'";
        } catch (const GlmError &error) {
            EXPECT_EQ(error.message(), "'" + text + "' is not a valid integer value");
        }
    }
}

TEST(TextArtOptionsEffect, IndexOutsideTheListIsStriking)
{
    EXPECT_EQ(EffectFromIndex(-1), EffectStriking);
    EXPECT_EQ(EffectFromIndex(0), EffectStriking);
    EXPECT_EQ(EffectFromIndex(2), EffectFollow);
    EXPECT_EQ(EffectFromIndex(4), EffectLeftRight);
    EXPECT_EQ(EffectFromIndex(5), EffectStriking);
}
} // namespace
