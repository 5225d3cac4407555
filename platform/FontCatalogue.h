#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

// The font types the enumeration reports, as bits.
enum FontType { RASTER_FONTTYPE = 1, DEVICE_FONTTYPE = 2, TRUETYPE_FONTTYPE = 4 };

// One font of a family as the enumeration reports it: its type bits and its
// text metrics in pixels. tmHeight - tmInternalLeading is the character height.
struct FontFace {
    int type = 0;
    int tmHeight = 0;
    int tmInternalLeading = 0;
};

// The installed fonts as Qt and fontconfig report them.
namespace FontCatalogue {

// The name that stands for the desktop's own user-interface font.
inline const QString DefaultFontName = QStringLiteral("Default");

// The installed families in the font database's order, each once ignoring
// case and by a name fontconfig knows: without the foundry tag Qt adds where
// several foundries make one family, and without Qt's own stand-in names
// ("Serif", "Sans Serif", "Monospace"), which name no face.
QStringList Families();

// The family Qt draws for a name, as Families() names it: where the name is
// only an alias ("Arial", "Helvetica"), the family that stands in for it.
QString DrawnFamily(const QString &name);

// True when name is an installed family (ignoring case); "Default" is not one.
bool IsFamily(const QString &name);

// The fonts of one family: a scalable family gives one TrueType face, a
// bitmap family one raster face per strike of each of its files, anything
// else none.
QList<FontFace> FacesOf(const QString &family);

// The screen's vertical logical pixels per inch (96 without a screen).
int ScreenPixelsPerInch();

// A font of that name and point size; "Default" gives the application's font.
QFont NamedFont(const QString &name, int pointSize);

} // namespace FontCatalogue
