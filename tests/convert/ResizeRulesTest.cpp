/*
 * Covers the rules for resizing a picture: when to prompt, which characters a size edit takes, how
 * one size follows from the other, when a size counts as missing, and the resulting scale factor.
 * Sizes travel as text, so many cases turn on how text converts: empty text gives no value, while
 * text that is no 32-bit integer throws GlmError.
 */
#include "convert/ResizeRules.h"

#include "platform/GlmError.h"

#include <gtest/gtest.h>

namespace {

TEST(ResizeRules, PromptOnlyForPicturesWiderThan200)
{
    EXPECT_FALSE(NeedsResizePrompt(150));
    EXPECT_FALSE(NeedsResizePrompt(200));
    EXPECT_TRUE(NeedsResizePrompt(201));
}

TEST(ResizeRules, SizeEditsTakeDigitsAndBackspaceOnly)
{
    for (QChar c : QStringLiteral("0123456789\b"))
        EXPECT_TRUE(IsSizeEditCharacter(c)) << int(c.unicode());
    // U+0660 is the Arabic-Indic zero, which Unicode counts as a digit; only the ASCII digits may
    // pass.
    for (QChar c : QStringLiteral("aZ -+.,$\x01\t") + QChar(0x0660))
        EXPECT_FALSE(IsSizeEditCharacter(c)) << int(c.unicode());
}

struct ProportionCase {
    SizeEdit edited;
    const char *text;
    // Width over height: a width edit is divided by it and a height edit multiplied, so width 301
    // at 2.0 gives 150 and height 3 at 2.5 gives 7.
    double ratio;
    const char *other;
};

class Proportion : public testing::TestWithParam<ProportionCase> {};

TEST_P(Proportion, GivesTheOtherSizeTruncated)
{
    const ProportionCase c = GetParam();
    const auto other = ProportionalSizeText(c.edited, QString::fromLatin1(c.text), c.ratio);
    // Stops the test here when there is no value, since the next line dereferences the optional.
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(*other, QString::fromLatin1(c.other));
}

INSTANTIATE_TEST_SUITE_P(ResizeRules, Proportion,
                         testing::Values(ProportionCase {SizeEdit::Width, "301", 2.0, "150"},
                                         ProportionCase {SizeEdit::Height, "150", 2.0, "300"},
                                         ProportionCase {SizeEdit::Width, "100", 1.5, "66"},
                                         ProportionCase {SizeEdit::Height, "3", 2.5, "7"},
                                         // A ratio of 0 counts as 1.
                                         ProportionCase {SizeEdit::Width, "77", 0.0, "77"},
                                         ProportionCase {SizeEdit::Height, "77", 0.0, "77"},
                                         ProportionCase {SizeEdit::Width, "0", 2.0, "0"},
                                         ProportionCase {SizeEdit::Width, "007", 1.0, "7"},
                                         // Results beyond 32 bits are still written out, not wrapped.
                                         ProportionCase {SizeEdit::Width, "2147483647", 0.5, "4294967294"}));

TEST(ResizeRules, EmptyEditLeavesTheOtherAlone)
{
    EXPECT_FALSE(ProportionalSizeText(SizeEdit::Width, QString(), 2.0).has_value());
    EXPECT_FALSE(ProportionalSizeText(SizeEdit::Height, QString(), 2.0).has_value());
}

TEST(ResizeRules, PastedTextThatIsNoIntegerFailsWithTheConversionMessage)
{
    // 2147483648 is one more than the largest 32-bit integer: the input is held to that range
    // although results may exceed it. A lone space is an error, unlike empty text.
    const char *const bad[] = {"abc", "12x", "2147483648", " "};
    for (const char *text : bad) {
        try {
            ProportionalSizeText(SizeEdit::Width, QString::fromLatin1(text), 2.0);
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // texts run.
            ADD_FAILURE() << text;
        } catch (const GlmError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
    }
}

TEST(ResizeRules, MissingSizeIsEmptyOrALoneZero)
{
    const char *const missing[] = {"", "0", " 0 ", "\t0", "   "};
    for (const char *text : missing)
        EXPECT_TRUE(IsSizeMissing(QString::fromLatin1(text))) << text;
    // The comparison is on the trimmed text, not its value, so "00" and "-0" count as present
    // although both are zero.
    const char *const present[] = {"00", "1", "10", "-0"};
    for (const char *text : present)
        EXPECT_FALSE(IsSizeMissing(QString::fromLatin1(text))) << text;
}

TEST(ResizeRules, FactorIsTheNewWidthOverTheOld)
{
    EXPECT_DOUBLE_EQ(ResizeFactor(QStringLiteral("320"), 640), 0.5);
    EXPECT_DOUBLE_EQ(ResizeFactor(QStringLiteral("100"), 250), 0.4);
    EXPECT_DOUBLE_EQ(ResizeFactor(QStringLiteral("00"), 250), 0.0);
}

TEST(ResizeRules, FactorOfAWidthThatIsNoIntegerFails)
{
    // A floating-point conversion would read "1e3" as 1000; the width has to be refused as an
    // integer.
    EXPECT_THROW(ResizeFactor(QStringLiteral("1e3"), 640), GlmError);
}

} // namespace
