#pragma once

#include <QString>
#include <cstdint>

class IniFile;

// What the Text Art page's controls hold: list positions (-1 for no
// selection), pressed, ticked and chosen states, and texts. Defaults are the
// window description's.
struct TextArtOptions {
    int FontIndex = -1;     // CbBFontName
    int FontSizeIndex = -1; // CbBFontSize
    bool Italic = false;    // SBItalic pressed
    bool Bold = false;      // SBBold pressed
    int EffectIndex = 0;    // CbBEffect
    bool Constrain = true;  // CBConstrain ticked
    QString Source;         // EditSource
    QString ForeGround = QStringLiteral("@");
    QString BackGround = QStringLiteral("I");
    bool Joint = false; // CBJoint ticked
    bool Hori = false;  // RBH chosen
    bool Verti = true;  // RBV chosen

    // Reads the section TextArt in row order; the font defaults to
    // `defaultFontIndex` (where "Arial" stands).
    void Load(const IniFile &ini, int defaultFontIndex);

    // Writes every row in order, replacing the file once; a failure throws
    // and leaves the file as it was.
    void Save(IniFile &ini) const;

    bool operator==(const TextArtOptions &) const = default;
};

// How the Text Art page reads its controls into the options of a rendering.

// True when nothing but characters of code 0 to 32 is left once they are
// trimmed from both ends.
bool IsBlankCharText(const QString &text);

// The effect code of the effect list's chosen index; "Striking" for any
// index outside the list, none chosen included.
std::uint8_t EffectFromIndex(int index);
