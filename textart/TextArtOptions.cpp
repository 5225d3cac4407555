/*
 * Carries the page's control states to and from one settings section, and turns raw control values
 * into what a rendering can use. Load and Save spell the same keys separately, so a key renamed in
 * only one of them loses the stored value.
 */
#include "textart/TextArtOptions.h"

#include "platform/IniFile.h"
#include "platform/TrimLow.h"
#include "textart/rTextInfo.h"

#include <algorithm>

// An empty text counts as blank too, since all_of holds for an empty range; the page's check of
// its character fields relies on this.
bool IsBlankCharText(const QString &text)
{
    return std::all_of(text.begin(), text.end(), IsLowChar);
}

std::uint8_t EffectFromIndex(int index)
{
    // The range is tested before the narrowing cast, which would turn -1 into 255.
    if (index < EffectStriking || index > EffectLeftRight)
        return EffectStriking;
    return static_cast<std::uint8_t>(index);
}

namespace {
const QString kSection = QStringLiteral("TextArt");
} // namespace

void TextArtOptions::Load(const IniFile &ini, int defaultFontIndex)
{
    const auto read = [&ini](const char *key, int def) { return ini.ReadInteger(kSection, QLatin1String(key), def); };
    const auto readBool = [&ini](const char *key, bool def) { return ini.ReadBool(kSection, QLatin1String(key), def); };
    const auto readText = [&ini](const char *key, const QString &def) {
        return ini.ReadString(kSection, QLatin1String(key), def);
    };
    // Positions are taken unchecked, and a stored font position names a different face once the
    // font list changes.
    FontIndex = read("FontName", defaultFontIndex);
    FontSizeIndex = read("FontSize", 0);
    Italic = readBool("Italic", false);
    Bold = readBool("Bold", false);
    EffectIndex = read("Effect", 0);
    Constrain = readBool("Constrain", true);
    Source = readText("Source", QStringLiteral("LOVE"));
    ForeGround = readText("ForeGround", QStringLiteral("@"));
    BackGround = readText("BackGround", QStringLiteral("I"));
    Joint = readBool("Joint", false);
    // The two directions are read independently, so a file may set both or neither.
    Hori = readBool("Hori", false);
    Verti = readBool("Verti", true);
}

void TextArtOptions::Save(IniFile &ini) const
{
    ini.WriteBatch([&] {
        ini.WriteInteger(kSection, QStringLiteral("FontName"), FontIndex);
        ini.WriteInteger(kSection, QStringLiteral("FontSize"), FontSizeIndex);
        ini.WriteBool(kSection, QStringLiteral("Italic"), Italic);
        ini.WriteBool(kSection, QStringLiteral("Bold"), Bold);
        // The raw list position is stored, so -1 survives a save; EffectFromIndex maps it only
        // when a rendering is made.
        ini.WriteInteger(kSection, QStringLiteral("Effect"), EffectIndex);
        ini.WriteBool(kSection, QStringLiteral("Constrain"), Constrain);
        ini.WriteString(kSection, QStringLiteral("Source"), Source);
        ini.WriteString(kSection, QStringLiteral("ForeGround"), ForeGround);
        ini.WriteString(kSection, QStringLiteral("BackGround"), BackGround);
        ini.WriteBool(kSection, QStringLiteral("Joint"), Joint);
        ini.WriteBool(kSection, QStringLiteral("Hori"), Hori);
        ini.WriteBool(kSection, QStringLiteral("Verti"), Verti);
    });
}
