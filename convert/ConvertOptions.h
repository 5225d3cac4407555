#pragma once

#include "convert/OutputFormat.h"
#include "convert/rImgInfo.h"

#include <QString>

class IniFile;

// What the Image Convertor page's controls hold: list positions (-1 for no
// selection), pressed states, texts, the background colour and the checked
// format. Defaults are the window description's.
struct ConvertOptions {
    OutputFormat Format = OutputFormat::Html; // the checked format button
    int FontIndex = -1;                       // CBImgFontName
    int FontSizeIndex = 7;                    // CBImgFontSize, the item "8"
    bool Italic = false;                      // SBImgItalic pressed
    bool Bold = false;                        // SBImgBold pressed
    int LineHeightIndex = -1;                 // CBLineHeight
    TColor BGColor = 0xFFFFFF;                // PanelColor
    int CharModeIndex = -1;                   // CBImgCharMode
    QString CustomChar = QStringLiteral("Glyphmill");
    int AlignIndex = 0; // CBImgAlign
    QString PageTitle;  // EditPageTitle

    // Reads the section ConvertImage in row order over the values held. A
    // format name that names no button keeps the format held; the font
    // defaults to `defaultFontIndex` (where "Courier New" stands). A colour
    // text that is no colour throws GlmError with the rows before it read.
    void Load(const IniFile &ini, int defaultFontIndex);

    // Writes every row in order, replacing the file once; a failure throws
    // and leaves the file as it was.
    void Save(IniFile &ini) const;

    bool operator==(const ConvertOptions &) const = default;
};
