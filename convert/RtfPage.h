#pragma once

#include "convert/RtfDocument.h"

// The paper of an RTF document, in twips (1/20 point), for a word processor
// that lays it out: as wide as a row in the document's font plus the
// margins, so that no row wraps, and as high as all the rows.
struct RtfPage {
    int Width = 0;
    int Height = 0;
    int Margin = 0;
};

// Writer folds any line wider than 65,535 twips into a short one; the
// widest page keeps its text area below that. A row wider than this text
// area wraps there.
inline constexpr int kRtfMaxPageWidth = 64800; // 45 inches
// Writer's largest page, 600 cm.
inline constexpr int kRtfMaxPageHeight = 340157;
inline constexpr int kRtfPageMargin = 360; // a quarter inch

RtfPage RtfPageOf(const RtfDocument &doc);

// Loads the font RtfPageOf measures a document in (only its font is read),
// so that measuring it costs little afterwards; may run on any thread while
// the document's rows are made. Finding the fonts the first time takes about
// as long as building a large document.
void PrepareRtfPageFont(const RtfDocument &doc);
