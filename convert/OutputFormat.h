#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The four outputs of a conversion. Names and numbers exist only at the
// edges: the settings file and the page's format buttons.
enum class OutputFormat : std::uint8_t { Html, Image, Rtf, Text };

// The settings file's names "Html", "ASCII", "Rtf" and "Bmp", compared
// exactly, case included; any other name is none.
std::optional<OutputFormat> OutputFormatFromName(const QString &name);
QString OutputFormatName(OutputFormat format);

// The format buttons' tags: 0 HTML, 1 ASCII, 2 RTF, 3 Image.
std::optional<OutputFormat> OutputFormatFromTag(int tag);
int OutputFormatTag(OutputFormat format);

// Whether the format draws with a font (and so rebuilds the font list).
bool FormatUsesFont(OutputFormat format);
