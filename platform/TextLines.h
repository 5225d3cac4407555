#pragma once

#include <QString>
#include <QStringList>

// The lines of a text whose lines end at "\n": a break at the very end starts
// no line of its own, so an empty text has no line.
QStringList LinesOfText(const QString &text);
