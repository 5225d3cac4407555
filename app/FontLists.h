#pragma once

#include <QString>
#include <QStringList>

// The installed fonts plus "Default", one entry per name, sorted ignoring case.
QStringList GetAllFonts();

// The installed fonts whose '|' and 'W' are equally wide at 8 points.
QStringList GetFixedPitchFonts();

// Index of the first item equal to text (a-z upper-cased, codes 0-32 trimmed
// at both ends); 0 when none matches.
int FindItemIndex(const QString &text, const QStringList &items);

// The size list of a font: the 16 standard sizes for scalable fonts, the real
// sizes of raster fonts, "8" when there is none.
QStringList FillFontSizes(const QString &fontName);
