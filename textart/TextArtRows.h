#pragma once

#include <QString>
#include <QStringList>

// The rules that turn the raw rows of a rendering into its result. The blank
// unit is the character that stands for an empty pixel: the background
// character in "Common", a space otherwise.
namespace TextArtRows {

// The row that counts as blank: the unit once for every character of the
// first row, or once when that row has fewer than 2 characters.
QString BlankRow(const QString &firstRow, const QString &blankUnit);

// Drops the blank rows above and below the drawing, cuts every row to the
// content width and, with constrain, writes every character twice.
void TrimLines(QStringList &rows, const QString &blankUnit, bool constrain);

// The longest row once the blank units are read as spaces and the trailing
// characters up to code 32 are dropped; 0 without rows.
int GetContentWidth(const QStringList &rows, const QString &blankUnit);

// The lower half of the rows (the middle row of an odd count included) gets
// back in place of fore.
void ApplyUpDown(QStringList &rows, const QString &fore, const QString &back);

// The right half of every row, split after half the first row's length, gets
// back in place of fore.
void ApplyLeftRight(QStringList &rows, const QString &fore, const QString &back);

} // namespace TextArtRows
