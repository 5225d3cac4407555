/*
 * Checks the conversions between colour values, their text in the settings, QColor and HTML. A
 * value holds blue, green and red from the high byte down, so HTML and QColor need the bytes
 * turned round. System colours are numbers above a base and get their real colour from the
 * application palette, which some tests replace for a while. The name table is tested for
 * duplicates because reading and writing names both depend on it.
 */
#include "convert/ColorText.h"
#include "convert/ColorNames.h"
#include "platform/GlmError.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSet>
#include <gtest/gtest.h>

namespace {
// The base is 0xFF000000, as the table below shows: sys(25) is written as $FF000019, 25 being
// 0x19.
constexpr TColor sys(TColor number)
{
    return kSystemColorBase + number;
}

// Gives the message of the GlmError that reading the text throws, or an empty string when it
// throws none. An exception of another type passes through and fails the test.
QString errorOf(const QString &text)
{
    try {
        StringToColor(text);
    } catch (const GlmError &error) {
        return error.message();
    }
    return {};
}

// Sets one palette colour for the test's lifetime.
class PaletteOverride {
public:
    // The old palette is saved before the change and put back by the destructor, also when a test
    // ends early.
    PaletteOverride(QPalette::ColorRole role, const QColor &color) : mSaved(QGuiApplication::palette())
    {
        QPalette palette = mSaved;
        // The colour is set for the Active group alone; the other groups keep theirs.
        palette.setColor(QPalette::Active, role, color);
        QGuiApplication::setPalette(palette);
    }
    ~PaletteOverride() { QGuiApplication::setPalette(mSaved); }

private:
    QPalette mSaved;
};

TEST(ColorNames, HoldFiftyTwoDistinctNamesAndValues)
{
    QSet<QString> names;
    QSet<TColor> values;
    for (const ColorName &entry : ColorNameTable()) {
        // Names are compared in lower case because StringToColor ignores case: two names differing
        // only in case could not be told apart. Two equal values would leave ColorToString with
        // two names to choose from.
        names.insert(QString::fromUtf16(entry.name).toLower());
        values.insert(entry.value);
    }
    EXPECT_EQ(ColorNameTable().size(), 52u);
    EXPECT_EQ(names.size(), 52);
    EXPECT_EQ(values.size(), 52);
}

TEST(ColorToString, NamesKnownValuesAndWritesOthersInHex)
{
    // A name needs an exact match: 0xF0FBFF is clCream, one step of blue more is written in hex. A
    // system number without a name, such as 25, also falls back to $ and eight digits.
    const struct {
        TColor value;
        const char *text;
    } cases[] = {
        {0x000000, "clBlack"},     {0xFFFFFF, "clWhite"},   {0x0000FF, "clRed"},     {0xF0FBFF, "clCream"},
        {0xF1FBFF, "$00F1FBFF"},   {0x563412, "$00563412"}, {0xABCDEF, "$00ABCDEF"}, {sys(15), "clBtnFace"},
        {sys(26), "clHotLight"},   {sys(25), "$FF000019"},  {clNone, "clNone"},      {clDefault, "clDefault"},
        {0xFFFFFFFF, "$FFFFFFFF"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ColorToString(c.value), QString::fromLatin1(c.text)) << std::hex << c.value;
}

TEST(StringToColor, ReadsNamesInAnyCaseAndNumbers)
{
    // A number is decimal, or hexadecimal after $, 0x or x. A minus sign wraps round in 32 bits,
    // so -1 becomes 0xFFFFFFFF.
    const struct {
        const char *text;
        TColor value;
    } cases[] = {
        {"clRed", 0x0000FF},
        {"clred", 0x0000FF},
        {"CLRED", 0x0000FF},
        {"$000000FF", 0x0000FF},
        {"255", 0x0000FF},
        {"0xff", 0x0000FF},
        {"xFF", 0x0000FF},
        {"-1", 0xFFFFFFFF},
        {"$FFFFFFFF", 0xFFFFFFFF},
        {"clbtnface", sys(15)},
        {"clnone", clNone},
        {"cl3ddkshadow", sys(21)},
        // Eight hexadecimal digits at most, leading zeros counted.
        {"$00000001", 0x000001},
        {"0x000000FF", 0x0000FF},
        {"-$00000001", 0xFFFFFFFF},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StringToColor(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(StringToColor, EveryNameRoundTrips)
{
    for (const ColorName &entry : ColorNameTable()) {
        const QString name = QString::fromUtf16(entry.name);
        EXPECT_EQ(StringToColor(name), entry.value) << name.toStdString();
        // The name comes back in the table's own spelling.
        EXPECT_EQ(ColorToString(entry.value), name);
    }
}

TEST(StringToColor, RejectsOtherTextWithTheTextInTheMessage)
{
    // The limit is on digits, not on the value: $000000001 is only 1 but has nine digits. A
    // leading space is refused too, though ColorTextToHtml accepts one.
    for (const char *text : {"reddish", "", " clRed", "$1FFFFFFFF", "12abc", "#FF0000", "$000000001", "0x000000000FF",
                             "X000000000", "-$000000001"}) {
        const QString message = errorOf(QString::fromLatin1(text));
        EXPECT_EQ(message, QStringLiteral("'%1' is not a valid integer value").arg(QString::fromLatin1(text))) << text;
    }
}

TEST(ColorTextToHtml, FollowsTheThreeSteps)
{
    // Spaces and control characters around the text go first. A name then loses its cl or, like
    // clCream, becomes a hex colour; $00FF8040 has its bytes turned round to #4080FF, and the
    // digits keep their case.
    const struct {
        const char *text;
        const char *html;
    } cases[] = {
        {"clWhite", "White"},        {"  clNavy \t\r\n", "Navy"}, {"$00FF8040", "#4080FF"},
        {"clMoneyGreen", "#C0DCC0"}, {"clSkyBlue", "#A6CAF0"},    {"clCream", "#FFFBF0"},
        {"clMedGray", "#A0A0A4"},    {"clBlack", "Black"},        {"clFuchsia", "Fuchsia"},
        {"$00abcdef", "#efcdab"},    {"clBtnText", "BtnText"},    {"\x01$00563412\x02", "#123456"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ColorTextToHtml(QString::fromLatin1(c.text)), QString::fromLatin1(c.html)) << c.text;
}

TEST(ColorTextToHtml, SixteenHtmlColoursKeepTheirNames)
{
    // Relies on the table's order: its first 16 entries have to be the colours HTML knows by name.
    // mid(2) drops the cl.
    for (const ColorName &entry : ColorNameTable().first(16)) {
        const QString name = QString::fromUtf16(entry.name);
        EXPECT_EQ(ColorTextToHtml(ColorToString(entry.value)), name.mid(2));
    }
}

TEST(ColorToQColor, ShowsRgbAsItIsAndSpecialValuesAsWhite)
{
    // The low byte is red: 0x563412 is red 0x12, green 0x34, blue 0x56.
    EXPECT_EQ(ColorToQColor(0x563412), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(ColorToQColor(clNone), QColor(Qt::white));
    EXPECT_EQ(ColorToQColor(clDefault), QColor(Qt::white));
    EXPECT_EQ(QColorToColor(QColor(0x12, 0x34, 0x56)), 0x563412u);
    EXPECT_EQ(QColorToColor(ColorToQColor(0xF0FBFF)), 0xF0FBFFu);
}

TEST(ColorToQColor, SystemColoursFollowTheCurrentPalette)
{
    const struct {
        TColor value;
        QPalette::ColorRole role;
    } cases[] = {
        {sys(5), QPalette::Base},    {sys(8), QPalette::Text},        {sys(13), QPalette::Highlight},
        {sys(15), QPalette::Button}, {sys(18), QPalette::ButtonText}, {sys(24), QPalette::ToolTipBase},
    };
    for (const auto &c : cases) {
        // Lives for one pass of the loop, so each role is tested with the other colours as they
        // were.
        const PaletteOverride palette(c.role, QColor(0x10, 0x20, 0x30));
        EXPECT_EQ(ColorToQColor(c.value), QColor(0x10, 0x20, 0x30)) << ColorToString(c.value).toStdString();
    }
}

TEST(BackgroundToHtml, GivesAValidHtmlColourForEveryValue)
{
    // sys(15) is drawn from the Button role, so the page gets #A1B2C3, a colour a browser
    // understands, where ColorTextToHtml would only strip the cl from the name.
    const PaletteOverride palette(QPalette::Button, QColor(0xA1, 0xB2, 0xC3));
    const struct {
        TColor value;
        const char *html;
    } cases[] = {
        {0xFFFFFF, "White"}, {0x563412, "#123456"},  {0xC0DCC0, "#C0DCC0"},
        {clNone, "#FFFFFF"}, {clDefault, "#FFFFFF"}, {sys(15), "#A1B2C3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BackgroundToHtml(c.value), QString::fromLatin1(c.html)) << std::hex << c.value;
}
} // namespace
