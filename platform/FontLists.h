#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct FontFace;

// The installed fonts plus "Default", one entry per name, sorted ignoring case.
QStringList GetAllFonts();

// The installed fonts whose '|' and 'W' are equally wide at 8 points.
QStringList GetFixedPitchFonts();

// Index of the first item equal to text (a-z upper-cased, codes 0-32 trimmed
// at both ends); 0 when none matches.
int FindItemIndex(const QString &text, const QStringList &items);

// The default choice of a font list: the item named fontName as
// FindItemIndex finds it; where the name is only an alias of the font
// configuration ("Arial", "Courier New" on Linux), the family that stands in
// for it; else 0.
int FindDefaultFontIndex(const QString &fontName, const QStringList &items);

// The size list of a font: the 16 standard sizes for scalable fonts, the real
// sizes of raster fonts, "8" when there is none.
QStringList FillFontSizes(const QString &fontName);

// The size list that the enumerated fonts of one family give at that
// resolution; "8" when they give none.
QStringList FontSizesOf(const QList<FontFace> &faces, int pixelsPerInch);

// One enumerated font: adds its sizes to box. 0 ends the enumeration, 1 asks
// for the family's next font.
int EnumFontSizes(const FontFace &face, QStringList &box, int pixelsPerInch);

// Inserts sizeText before the first item of a greater value, else at the end.
void InsertSizeSorted(QStringList &box, const QString &sizeText);
