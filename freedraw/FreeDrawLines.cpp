#include "freedraw/FreeDrawLines.h"


QStringList FreeDrawBlankLines(int width, int height)
{
    QStringList lines;
    if (height <= 0)
        return lines;
    const QString blank(std::max(width, 0), QLatin1Char(' '));
    lines.reserve(height);
    for (int r = 0; r < height; ++r)
        lines.append(blank);
    return lines;
}

QStringList ResizeFreeDrawLines(QStringList lines, int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (lines.size() < height)
        lines.append(FreeDrawBlankLines(width, height - static_cast<int>(lines.size())));
    while (lines.size() > height)
        lines.removeLast();
    for (QString &line : lines) {
        if (line.size() < width)
            line.append(QString(width - line.size(), QLatin1Char(' ')));
        if (line.size() > width)
            line.truncate(width);
    }
    return lines;
}
