#pragma once

class IniFile;

// What the Free Draw page's controls hold: the canvas size in cells and the
// position of the chosen pen button.
struct FreeDrawOptions {
    int Width = 60;   // UDCanvasW
    int Height = 20;  // UDCanvasH
    int PenIndex = 1; // the pen button chosen, 0 to 93

    // Reads the section FreeDraw in row order. A value edited by hand into
    // the file outside what its control takes gets the row's default; a
    // size whose canvas would pass the cap gets 60 x 20.
    void Load(const IniFile &ini);

    // Writes every row in order, replacing the file once; a failure throws
    // and leaves the file as it was.
    void Save(IniFile &ini) const;

    bool operator==(const FreeDrawOptions &) const = default;
};
