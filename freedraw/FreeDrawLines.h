#pragma once

#include <QStringList>

// height lines of width blanks (none when height is 0 or less).
QStringList FreeDrawBlankLines(int width, int height);

// The lines brought to height lines of exactly width characters: lines added
// or dropped at the end, then each padded with blanks or cut.
QStringList ResizeFreeDrawLines(QStringList lines, int width, int height);
