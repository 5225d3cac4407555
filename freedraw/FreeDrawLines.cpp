#include "freedraw/FreeDrawLines.h"

#include "platform/GlmError.h"

#include <QDir>
#include <QSaveFile>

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

QByteArray FreeDrawFileContents(const QStringList &lines)
{
    QByteArray contents;
    for (const QString &line : lines) {
        contents.append(line.toUtf8());
        contents.append("\r\n");
    }
    return contents;
}

void SaveFreeDrawText(const QStringList &lines, const QString &fileName)
{
    QSaveFile file(fileName);
    const QByteArray contents = FreeDrawFileContents(lines);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        throw GlmError(QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(fileName)));
}
