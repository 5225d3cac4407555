#pragma once

#include "freedraw/FreeDrawSettings.h"

class IniFile;

// What the Free Draw page's controls hold: the canvas size in cells and the
// position of the chosen pen button.
struct FreeDrawOptions {
    int Width = FreeDrawSettings::DefaultWidth;   // UDCanvasW
    int Height = FreeDrawSettings::DefaultHeight; // UDCanvasH
    int PenIndex = DefaultPenIndex;               // the pen button chosen, 0 to 93

    // Reads the section FreeDraw in row order. A value edited by hand into
    // the file outside what its control takes gets the row's default; a
    // size whose canvas would pass the cap gets 60 x 20.
    void Load(const IniFile &ini);

    // Writes every row in order, replacing the file once; a failure throws
    // and leaves the file as it was.
    void Save(IniFile &ini) const;

    bool operator==(const FreeDrawOptions &) const = default;
};
