/*
 * Splits text at line feeds and drops the empty piece after a final one.
 */
#include "platform/TextLines.h"

QStringList LinesOfText(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // split gives at least one piece, so last() is valid. Only one empty piece goes: "a\n\n" keeps
    // "a" and an empty line.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
