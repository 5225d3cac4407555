/*
 * Keeps the page's settings in one ini section, one key per field. Load and Save spell the same
 * keys separately, so a key renamed in one must be renamed in the other. The format and the colour
 * travel as text, the rest as integers, booleans or plain strings. List positions are read and
 * written as they are, with no check here against the length of a list.
 */
#include "convert/ConvertOptions.h"

#include "convert/ColorText.h"
#include "platform/IniFile.h"

namespace {
const QString kSection = QStringLiteral("ConvertImage");
} // namespace

void ConvertOptions::Load(const IniFile &ini, int defaultFontIndex)
{
    const auto read = [&ini](const char *key, int def) { return ini.ReadInteger(kSection, QLatin1String(key), def); };
    const auto readBool = [&ini](const char *key, bool def) { return ini.ReadBool(kSection, QLatin1String(key), def); };
    const auto readText = [&ini](const char *key, const QString &def) {
        return ini.ReadString(kSection, QLatin1String(key), def);
    };
    // value_or covers a name that is not known; the "Html" default covers the row that is not
    // there.
    Format = OutputFormatFromName(readText("OutputFmt", QStringLiteral("Html"))).value_or(Format);
    FontIndex = read("FontName", defaultFontIndex);
    // The defaults in these calls are not those of the struct: 8 here against 7, and below 7
    // against -1 for the line height and 0 against -1 for the character mode.
    FontSizeIndex = read("FontSize", 8);
    Italic = readBool("Italic", false);
    Bold = readBool("Bold", false);
    LineHeightIndex = read("LineHeight", 7);
    BGColor = StringToColor(readText("BGColor", QStringLiteral("clWhite")));
    CharModeIndex = read("CharMode", 0);
    CustomChar = readText("CustomChar", QStringLiteral("Glyphmill"));
    AlignIndex = read("Align", 0);
    PageTitle = readText("PageTitle", QString());
}

void ConvertOptions::Save(IniFile &ini) const
{
    ini.WriteBatch([&] {
        ini.WriteString(kSection, QStringLiteral("OutputFmt"), OutputFormatName(Format));
        ini.WriteInteger(kSection, QStringLiteral("FontName"), FontIndex);
        ini.WriteInteger(kSection, QStringLiteral("FontSize"), FontSizeIndex);
        ini.WriteBool(kSection, QStringLiteral("Italic"), Italic);
        ini.WriteBool(kSection, QStringLiteral("Bold"), Bold);
        ini.WriteInteger(kSection, QStringLiteral("LineHeight"), LineHeightIndex);
        // Written as a table name or "$" and eight digits, both of which StringToColor reads back.
        ini.WriteString(kSection, QStringLiteral("BGColor"), ColorToString(BGColor));
        ini.WriteInteger(kSection, QStringLiteral("CharMode"), CharModeIndex);
        ini.WriteString(kSection, QStringLiteral("CustomChar"), CustomChar);
        ini.WriteInteger(kSection, QStringLiteral("Align"), AlignIndex);
        ini.WriteString(kSection, QStringLiteral("PageTitle"), PageTitle);
    });
}
