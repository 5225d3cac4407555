/*
 * Pins how the choices in two lists become numbers: a list index gives an alignment, and an item's
 * text gives a line height. Text that is no integer has to end in a GlmError that quotes it.
 */
#include "convert/ListCodes.h"
#include "platform/GlmError.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
TEST(AlignFromListIndex, MapsCenterLeftRightOrder)
{
    // An index outside 0 to 2 falls back to Left instead of failing; -1 is what Qt's combo boxes
    // report when nothing is selected.
    const std::pair<int, Alignment> cases[] = {{0, Alignment::Center},
                                               {1, Alignment::Left},
                                               {2, Alignment::Right},
                                               {-1, Alignment::Left},
                                               {3, Alignment::Left}};
    for (const auto &[index, align] : cases)
        EXPECT_EQ(AlignFromListIndex(index), align) << index;
}

TEST(LineHeightFromItemText, ReadsEveryListItem)
{
    const QStringList items {"+7", "+6", "+5", "+4", "+3", "+2", "+1", "Normal",
                             "-1", "-2", "-3", "-4", "-5", "-6", "-7"};
    // The items count down by one, so item i stands for 7 - i: "Normal" at i = 7 gives 0.
    for (int i = 0; i < items.size(); ++i)
        EXPECT_EQ(LineHeightFromItemText(items[i]), 7 - i) << items[i].toStdString();
}

TEST(LineHeightFromItemText, TrimsAndIgnoresCaseOfNormal)
{
    const std::pair<const char *, int> cases[] = {{" normal ", 0}, {"NORMAL", 0}, {" -3 ", -3}, {"0", 0}, {"12", 12}};
    for (const auto &[text, value] : cases)
        EXPECT_EQ(LineHeightFromItemText(text), value) << text;
}

TEST(LineHeightFromItemText, RejectsWhatIsNoNumber)
{
    for (const char *text : {"", "abc", "+", "1.5", "+-1", "0x5", "$5", "1 2", "Normal2"}) {
        // Starts empty, so a call that throws nothing fails the comparison below as well.
        QString message;
        try {
            LineHeightFromItemText(text);
        } catch (const GlmError &error) {
            message = error.message();
        }
        EXPECT_EQ(message, QStringLiteral("'%1' is not a valid integer value").arg(text)) << text;
    }
}
} // namespace
