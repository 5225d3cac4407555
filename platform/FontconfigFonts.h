#pragma once

#include <QList>
#include <QSet>
#include <QString>

// The installed fonts as fontconfig lists them, the program's own added
// fonts included: what a reader that asks fontconfig for a name finds.
namespace FontconfigFonts {

// Every name of every installed face (a face may carry several, such as
// "DejaVu Sans" and "DejaVu Sans Condensed"), case-folded.
QSet<QString> FamilyKeys();

// The pixel sizes of every bitmap strike of every face of the family, in
// fontconfig's order; a file may hold many strikes. Scalable faces give none.
QList<double> PixelSizes(const QString &family);

} // namespace FontconfigFonts
