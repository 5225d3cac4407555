/*
 * Joins new renderings to the output by building fresh lists, so the caller's lists stay
 * unchanged.
 */
#include "textart/OutputText.h"

#include "platform/TextChars.h"

#include <algorithm>

QString WithPlainLineBreaks(QString raw)
{
    return raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
}

int GetOutputWidth(const QStringList &lines)
{
    qsizetype width = 0;
    for (const QString &line : lines)
        width = std::max(width, CharCount(line));
    return static_cast<int>(width);
}

QStringList JoinVertically(const QStringList &output, const QStringList &rendering)
{
    return output + QStringList {QStringLiteral(" ")} + rendering;
}

QStringList JoinHorizontally(const QStringList &output, const QStringList &rendering)
{
    QStringList lines = output;
    if (lines.size() < rendering.size()) {
        // Without this padding, extra rows would start at the left edge: joining three rows to
        // "ab" and "abcd" first adds a line of four blanks.
        const QString blanks(GetOutputWidth(output), QLatin1Char(' '));
        while (lines.size() < rendering.size())
            lines.append(blanks);
    }
    // value(i) yields an empty string past the rendering's end, where operator[] would be out of
    // range.
    for (qsizetype i = 0; i < lines.size(); ++i)
        lines[i] += QLatin1Char(' ') + rendering.value(i);
    return lines;
}
