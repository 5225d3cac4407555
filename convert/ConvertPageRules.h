#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The plain rules behind the Image Convertor page's controls.

// The class library's Trim: characters of code 32 and below (blanks and
// control characters) go at both ends.
QStringView TrimLow(QStringView text);

// The four output-format buttons, numbered by their tags.
enum class FormatButton { Html = 0, Ascii = 1, Rtf = 2, Bmp = 3 };

// The settings file names the buttons "Html", "ASCII", "Rtf" and "Bmp",
// compared exactly, case included.
std::optional<FormatButton> FormatButtonFromName(const QString &name);
QString FormatButtonName(FormatButton button);

// The record's OutputFmt code: 0 HTML, 1 Image, 2 RTF, 3 Text ("ASCII").
std::uint8_t OutputFmtFromButton(FormatButton button);

// Whether the format uses a font (and so rebuilds the font list).
bool FormatUsesFont(FormatButton button);

// The font a format switch selects from the stored index in a list of
// `count` fonts; -1 selects none. HTML takes the index as it is; RTF and
// Image fall back to the first font when it lies at or past the end.
int StoredFontSelection(FormatButton button, int storedIndex, int count);

// The record's CharMode of a text-mode list index: 0 to 5 as they are,
// anything else (no selection) 0.
std::uint8_t CharModeFromListIndex(int index);
