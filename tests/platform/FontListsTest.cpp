/*
 * Tests the font names and point sizes offered to the user. The size tests go from a whole family
 * down to a list of faces, a single face and the sorted insertion into the box, with points being
 * character height in pixels * 72 / pixels per inch. The name tests cover the choice of a default
 * item and compare the font lists with what fontconfig reports. Several tests use real fonts, so
 * they need the project's font packages installed.
 */
#include "platform/FontLists.h"
#include "platform/FontCatalogue.h"
#include "tests/platform/FontconfigTools.h"

#include <QFontDatabase>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {
// What a scalable font adds to the box, whatever its own height. The sizes are text because the
// box holds text.
const QStringList StandardSizes = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                   "20", "22", "24", "26", "28", "36", "48", "72"};

// A face carries its full height, leading included, so the leading is added here and has to be
// taken off again by the code under test. raster(14, 3) is a face 17 pixels high that must still
// count as 14.
FontFace raster(int characterHeight, int internalLeading = 0)
{
    return {RASTER_FONTTYPE, characterHeight + internalLeading, internalLeading};
}

// --- size list of one family ---------------------------------------------

TEST(FillFontSizes, ScalableFamilyGivesTheSixteenStandardSizesOnce)
{
    EXPECT_EQ(FillFontSizes("Liberation Sans"), StandardSizes);
    // The family is found whatever the case of the name.
    EXPECT_EQ(FillFontSizes("liberation mono"), StandardSizes);
}

TEST(FillFontSizes, NameThatIsNoFamilyGivesEight)
{
    // "Liberation" is only the beginning of family names, and that is not enough for a match.
    // "Default" appears in the font list without being a family, so it gets the single size as
    // well.
    for (const char *name : {"Default", "", "No Such Font", "Liberation"})
        EXPECT_EQ(FillFontSizes(name), QStringList {"8"}) << name;
}

// Real bitmap fonts of 10, 13, 14 and 16 pixels: 7.5 and 10.5 points round to
// the even neighbour, and 13 and 14 pixels both give 10 points.
TEST(FillFontSizes, BitmapFamilyGivesItsRoundedSizesAscendingOnce)
{
    if (FontCatalogue::IsFamily("Clean"))
        GTEST_SKIP() << "a system font named Clean would add its own sizes";
    // The expected sizes hold only at this resolution: 13 pixels give 13 * 72 / 96 = 9.75, rounded
    // to 10.
    ASSERT_EQ(FontCatalogue::ScreenPixelsPerInch(), 96);
    QList<int> ids;
    // The files are loaded as 16, 13, 10 and 14 pixels, so an ascending result cannot simply
    // follow the order of loading.
    for (const char *file : {"clR8x16", "clR6x13", "clR6x10", "clR7x14"}) {
        const QString path = QStringLiteral("/usr/share/fonts/X11/misc/%1.pcf.gz").arg(file);
        ids.append(QFontDatabase::addApplicationFont(path));
        ASSERT_GE(ids.last(), 0) << file;
    }

    EXPECT_EQ(FillFontSizes("Clean"), (QStringList {"8", "10", "12"}));
    // Fonts added this way stay with the process until removed, and later tests would find them in
    // their lists.
    for (int id : ids)
        QFontDatabase::removeApplicationFont(id);
}

// One bitmap file may hold strikes of many pixel sizes; every one counts.
TEST(FillFontSizes, BitmapFileOfSeveralStrikesGivesEachStrikeItsSize)
{
    ASSERT_EQ(FontCatalogue::ScreenPixelsPerInch(), 96);
    QSet<int> points;
    for (const QString &line : FontconfigLines("fc-list", {"-f", "%{pixelsize}\\n", "Terminus"})) {
        // nearbyint rounds ties to the even neighbour in the default rounding mode, the same rule
        // the font code has to follow. The set drops sizes that coincide after rounding, as 13 and
        // 14 pixels do.
        for (const QString &pixels : line.split(QLatin1Char(',')))
            points.insert(int(std::nearbyint(pixels.toDouble() * 72 / 96)));
    }
    ASSERT_GT(points.size(), 1) << "scripts/setup.sh installs fonts-terminus-otb";
    QList<int> ascending(points.begin(), points.end());
    std::sort(ascending.begin(), ascending.end());
    QStringList expected;
    for (int size : ascending)
        expected.append(QString::number(size));

    // The lists are joined into plain strings so that a failure prints the sizes in readable form.
    EXPECT_EQ(FillFontSizes("Terminus").join(' ').toStdString(), expected.join(' ').toStdString());
    EXPECT_EQ(FillFontSizes("terminus").join(' ').toStdString(), expected.join(' ').toStdString());
}

TEST(FontSizesOf, RasterHeightsGiveEachDistinctRoundedSize)
{
    // 10 and 11 pixels (7.5 and 8.25 points) meet at 8, 13 and 14 pixels (9.75 and 10.5) at 10,
    // and 16 pixels give exactly 12. Five faces therefore leave three sizes, sorted although the
    // input is not.
    const QList<FontFace> faces = {raster(16), raster(10), raster(13), raster(11), raster(14)};
    EXPECT_EQ(FontSizesOf(faces, 96), (QStringList {"8", "10", "12"}));
}

TEST(FontSizesOf, ScalableFontEndsTheEnumerationAtOnce)
{
    const QList<FontFace> faces = {{TRUETYPE_FONTTYPE, 20, 3}, raster(13)};
    EXPECT_EQ(FontSizesOf(faces, 96), StandardSizes);
}

TEST(FontSizesOf, NoFacesGivesEight)
{
    // The result is never empty here: no faces give the same single size as an unknown family
    // name.
    EXPECT_EQ(FontSizesOf({}, 96), QStringList {"8"});
}

// --- one enumerated font ---------------------------------------------------

struct RoundingCase {
    FontFace face;
    int pixelsPerInch;
    const char *size;
};

class RasterRounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RasterRounding, CharacterHeightInPointsTiesToEven)
{
    QStringList box;
    // The return value steers the enumeration: 1 asks for the next font, 0 ends it. A raster font
    // has to return 1 because each face adds just its own size.
    EXPECT_EQ(EnumFontSizes(GetParam().face, box, GetParam().pixelsPerInch), 1);
    EXPECT_EQ(box, QStringList {GetParam().size});
}

// The first four heights lie exactly between two sizes and go to the even one, so 7.5 rises to 8
// while 10.5 falls to 10. The others go to the nearest size. At 120 pixels per inch, 12 pixels
// give 12 * 72 / 120 = 7.2, and at 72 a pixel is a point.
INSTANTIATE_TEST_SUITE_P(Heights, RasterRounding,
                         ::testing::Values(RoundingCase {raster(10), 96, "8"},  // 7.5
                                           RoundingCase {raster(14), 96, "10"}, // 10.5
                                           RoundingCase {raster(6), 96, "4"},   // 4.5
                                           RoundingCase {raster(18), 96, "14"}, // 13.5
                                           RoundingCase {raster(13), 96, "10"}, // 9.75
                                           RoundingCase {raster(11), 96, "8"},  // 8.25
                                           RoundingCase {raster(14, 3), 96,
                                                         "10"},                 // the leading is not character height
                                           RoundingCase {raster(12), 120, "7"}, // 7.2
                                           RoundingCase {raster(15), 72, "15"}));

// One combination of font type bits, with the expected return value and the two kinds of sizes it
// may add. Both kinds can be added by the same call.
struct TypeCase {
    int type;
    int result;
    bool standardSizes;
    bool rasterSize;
};

class FontTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(FontTypes, TypeBitsDecideWhatIsAddedAndWhetherToGoOn)
{
    const TypeCase c = GetParam();
    QStringList box;
    const int result = EnumFontSizes({c.type, 20, 0}, box, 96); // 20 pixels: "15"; "72" is standard only
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(box.contains("72"), c.standardSizes);
    EXPECT_EQ(box.contains("15"), c.rasterSize);
}

// In these cases the raster bit alone decides the return value. The standard sizes are added when
// the raster bit is missing or the TrueType bit is set, so a font with both bits gets its own size
// as well and the enumeration goes on. The device bit changes nothing.
INSTANTIATE_TEST_SUITE_P(Bits, FontTypes,
                         ::testing::Values(TypeCase {0, 0, true, false}, // vector
                                           TypeCase {DEVICE_FONTTYPE, 0, true, false},
                                           TypeCase {TRUETYPE_FONTTYPE, 0, true, false},
                                           TypeCase {TRUETYPE_FONTTYPE | DEVICE_FONTTYPE, 0, true, false},
                                           TypeCase {RASTER_FONTTYPE, 1, false, true},
                                           TypeCase {RASTER_FONTTYPE | DEVICE_FONTTYPE, 1, false, true},
                                           TypeCase {RASTER_FONTTYPE | TRUETYPE_FONTTYPE, 1, true, true}));

TEST(EnumFontSizes, StandardSizesAreAddedWithoutLookingForTheOldOnes)
{
    QStringList box {"8"};
    EnumFontSizes({TRUETYPE_FONTTYPE, 20, 3}, box, 96);
    // The 16 standard sizes join the one already there, which makes 17 with "8" in it twice. This
    // is why the enumeration has to end at the first scalable face: a second one would add them
    // all again.
    EXPECT_EQ(box.size(), 17);
    EXPECT_EQ(box.count("8"), 2);
}

TEST(EnumFontSizes, RasterSizeAlreadyInTheBoxIsNotAddedAgain)
{
    QStringList box {"8", "10", "12"};
    // 14 pixels are 10.5 points, rounded to the 10 that is already there. This check belongs to
    // EnumFontSizes, since InsertSizeSorted itself accepts duplicates.
    EnumFontSizes(raster(14), box, 96);
    EXPECT_EQ(box, (QStringList {"8", "10", "12"}));
}

// --- sorted insertion --------------------------------------------------------

struct InsertCase {
    // Has to be in ascending order already, because the new size goes before the first greater
    // value.
    QStringList box;
    const char *size;
    QStringList expected;
};

class SortedInsertion : public ::testing::TestWithParam<InsertCase> {};

TEST_P(SortedInsertion, GoesBeforeTheFirstGreaterValue)
{
    QStringList box = GetParam().box;
    InsertSizeSorted(box, GetParam().size);
    EXPECT_EQ(box, GetParam().expected);
}

// Sizes are compared as numbers although they are stored as text. A value greater than all the
// others goes to the end, an empty box simply receives it, and an equal value is put in a second
// time.
INSTANTIATE_TEST_SUITE_P(
    Numeric, SortedInsertion,
    ::testing::Values(InsertCase {{"12", "14"}, "13", {"12", "13", "14"}},
                      InsertCase {{"8", "10", "12"}, "9", {"8", "9", "10", "12"}}, // "9" sorts after "10" as text
                      InsertCase {{"9", "10"}, "100", {"9", "10", "100"}},
                      InsertCase {{"8", "10"}, "6", {"6", "8", "10"}}, InsertCase {{}, "7", {"7"}},
                      InsertCase {{"8", "10", "12"}, "10", {"8", "10", "10", "12"}})); // after its equal

// --- default choice ----------------------------------------------------------

struct FindCase {
    const char *text;
    QStringList items;
    // 0 means the first item as well as "not found", and it is also the answer for an empty list.
    // A caller cannot tell these apart from the index alone.
    int index;
};

class DefaultChoice : public ::testing::TestWithParam<FindCase> {};

TEST_P(DefaultChoice, FindsFirstItemEqualIgnoringAsciiCaseAndControlBlanks)
{
    EXPECT_EQ(FindItemIndex(QString::fromUtf8(GetParam().text), GetParam().items), GetParam().index);
}

// Blanks and control characters are dropped at both ends of the text and of the items, but not
// inside, so "Ari al" finds nothing. Of several equal items the first one wins. Only ASCII letters
// ignore case. The literal with the no-break space is split in two because the A of "Arial" would
// otherwise be read as a further digit of the hex escape.
INSTANTIATE_TEST_SUITE_P(Items, DefaultChoice,
                         ::testing::Values(FindCase {" arial ", {"Courier New", "Arial"}, 1},
                                           FindCase {"\tARIAL\x01", {"Courier New", "Arial"}, 1},
                                           FindCase {"Arial", {"Courier New", "  aRiAl\n"}, 1},
                                           FindCase {"Arial", {"Courier New", "Tahoma"}, 0}, FindCase {"Arial", {}, 0},
                                           FindCase {"arial", {"Default", "ARIAL", "Arial"}, 1},
                                           FindCase {"Ari al", {"Default", "Arial"}, 0},
                                           FindCase {"\xC3\xA9", {"\xC3\x89", "\xC3\xA9"}, 1}, // é stays é, not É
                                           FindCase {"\xC3\xA9", {"Default", "\xC3\x89"}, 0},
                                           FindCase {"\xC2\xA0"
                                                     "Arial",
                                                     {"Default", "Arial"},
                                                     0})); // a no-break space is no blank

TEST(FindDefaultFontIndex, NamedItemWinsOverItsStandIn)
{
    EXPECT_EQ(FindDefaultFontIndex(" arial ", {"Default", "Liberation Sans", "Arial"}), 2);
}

TEST(FindDefaultFontIndex, AliasOnlyNameFindsTheFamilyThatStandsInForIt)
{
    // The project installs Liberation, which fontconfig puts in for these two.
    EXPECT_EQ(FindDefaultFontIndex("Arial", {"Default", "DejaVu Sans", "Liberation Sans"}), 2);
    // The monospaced family at index 0 is passed over: what counts is the family fontconfig names
    // for Courier New, not a similar kind of font.
    EXPECT_EQ(FindDefaultFontIndex("Courier New", {"DejaVu Sans Mono", "Liberation Mono"}), 1);
}

// The URW fonts stand in for the PostScript names, from several foundries.
TEST(FindDefaultFontIndex, AliasFindsTheFamilyFontconfigPutsInForIt)
{
    const QStringList fonts = GetAllFonts();
    for (const char *alias : {"Helvetica", "Times", "Courier", "Arial", "Courier New"}) {
        // The expected family is taken from fontconfig at run time instead of being written down
        // here. If there is no match, value(0) gives an empty string and the next assertion stops
        // the test.
        const QString standIn = MatchedFamilies(alias).value(0);
        ASSERT_TRUE(fonts.contains(standIn)) << alias << " -> " << standIn.toStdString();
        EXPECT_EQ(FindDefaultFontIndex(alias, fonts), fonts.indexOf(standIn)) << alias;
    }
}

TEST(FindDefaultFontIndex, NoItemAndNoStandInGivesZero)
{
    // DejaVu Sans is not the family put in for Arial, so the search falls back to 0, as it does
    // for an empty list.
    EXPECT_EQ(FindDefaultFontIndex("Arial", {"Default", "DejaVu Sans"}), 0);
    EXPECT_EQ(FindDefaultFontIndex("Arial", {}), 0);
}

// --- installed fonts -----------------------------------------------------------

TEST(GetAllFonts, HoldsEveryFamilyAndDefaultSortedIgnoringCaseOnce)
{
    const QStringList fonts = GetAllFonts();
    EXPECT_TRUE(fonts.contains("Default"));
    // A face may carry several names ("DejaVu Sans,DejaVu Sans Condensed");
    // the list shows it under one of them at least.
    for (const QStringList &names : InstalledFamilies()) {
        const bool listed = std::any_of(names.begin(), names.end(),
                                        [&](const QString &name) { return fonts.contains(name, Qt::CaseInsensitive); });
        EXPECT_TRUE(listed) << names.join(',').toStdString();
    }
    // Demanding strictly less checks two things at once: the order, and that no name occurs twice,
    // not even in another case.
    for (qsizetype i = 1; i < fonts.size(); ++i)
        EXPECT_LT(QString::compare(fonts[i - 1], fonts[i], Qt::CaseInsensitive), 0)
            << fonts[i - 1].toStdString() << " / " << fonts[i].toStdString();
}

// A reader that asks fontconfig for the name (Chromium, Writer) must get the
// face the list shows, not a fallback: so no foundry tags, no names that
// only stand for another family.
TEST(GetAllFonts, EveryNameButDefaultIsAFamilyThatFontconfigResolvesToItself)
{
    for (const QString &name : GetAllFonts()) {
        if (name == "Default")
            continue;
        // One face may answer to several names, so the listed name has to be among those of the
        // matched face and need not be the first.
        EXPECT_TRUE(MatchedFamilies(name).contains(name, Qt::CaseInsensitive))
            << name.toStdString() << " -> " << MatchedFamilies(name).join(',').toStdString();
    }
}

// The URW fonts come as OpenType and as Type 1 files of different foundries.
TEST(FontLists, FamilyOfSeveralFoundriesShowsOnceUnderItsOwnName)
{
    const struct {
        QStringList fonts;
        const char *family;
    } cases[] = {
        {GetAllFonts(), "C059"},
        {GetAllFonts(), "Nimbus Sans"},
        {GetAllFonts(), "Nimbus Mono PS"},
        {GetFixedPitchFonts(), "Nimbus Mono PS"},
    };
    for (const auto &c : cases) {
        const QStringList foundries = FontconfigLines("fc-list", {"-f", "%{foundry}\\n", c.family});
        // With a single foundry the expectations below would hold without proving anything, so at
        // least two have to be installed.
        ASSERT_GE(QSet<QString>(foundries.begin(), foundries.end()).size(), 2)
            << c.family << ": scripts/setup.sh installs fonts-urw-base35";
        EXPECT_EQ(c.fonts.count(c.family), 1) << c.family << " in " << c.fonts.join(" | ").toStdString();
        // Qt writes a family that comes from several foundries as "Name [foundry]", and such
        // tagged names must not reach the lists.
        for (const QString &name : c.fonts)
            EXPECT_FALSE(name.startsWith(QString(c.family) + " [")) << name.toStdString();
    }
}

TEST(GetFixedPitchFonts, KeepsTheMonospacedFontsInTheOrderOfAllFonts)
{
    const QStringList fixed = GetFixedPitchFonts();
    EXPECT_TRUE(fixed.contains("Liberation Mono"));
    EXPECT_TRUE(fixed.contains("DejaVu Sans Mono"));
    EXPECT_FALSE(fixed.contains("Liberation Sans"));
    EXPECT_FALSE(fixed.contains("DejaVu Serif"));

    const QStringList all = GetAllFonts();
    // Starting at -1 lets one comparison cover everything: a name missing from the full list has
    // index -1 and fails, as does a name that is repeated or out of order.
    qsizetype previous = -1;
    for (const QString &name : fixed) {
        const qsizetype at = all.indexOf(name);
        EXPECT_GT(at, previous) << name.toStdString();
        previous = at;
    }
}

TEST(GetFixedPitchFonts, IsBuiltAfreshFromTheCurrentFonts)
{
    if (FontCatalogue::IsFamily("Fixed"))
        GTEST_SKIP() << "Fixed is installed already";
    // Taken before the font is added, so that the change can be seen. A list kept from this first
    // call would lack "Fixed" in the second.
    const QStringList before = GetFixedPitchFonts();
    const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/X11/misc/6x13.pcf.gz");
    ASSERT_GE(id, 0);
    EXPECT_FALSE(before.contains("Fixed"));
    EXPECT_TRUE(GetFixedPitchFonts().contains("Fixed"));
    QFontDatabase::removeApplicationFont(id);
}

} // namespace
