/*
 * Builds and resizes text as lines of equal length, taking negative sizes as zero.
 */
#include "freedraw/FreeDrawLines.h"

#include <algorithm>

QStringList FreeDrawBlankLines(int width, int height)
{
    if (height <= 0)
        return {};
    return QStringList(height, QString(std::max(width, 0), QLatin1Char(' ')));
}

QStringList ResizeFreeDrawLines(QStringList lines, int width, int height)
{
    width = std::max(width, 0);
    lines.resize(std::max(height, 0));
    // At width 3, "ab" gains one blank and "abcd" becomes "abc".
    for (QString &line : lines)
        line = line.leftJustified(width, QLatin1Char(' '), true);
    return lines;
}
