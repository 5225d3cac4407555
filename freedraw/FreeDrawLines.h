#pragma once

#include <QByteArray>
#include <QStringList>

// height lines of width blanks (none when height is 0 or less).
QStringList FreeDrawBlankLines(int width, int height);

// The lines brought to height lines of exactly width characters: lines added
// or dropped at the end, then each padded with blanks or cut.
QStringList ResizeFreeDrawLines(QStringList lines, int width, int height);

// The text file of the lines: each line followed by CR LF, in UTF-8.
QByteArray FreeDrawFileContents(const QStringList &lines);

// Writes the text file, replacing fileName only once it is written whole.
// Throws GlmError "Unable to write to <path>".
void SaveFreeDrawText(const QStringList &lines, const QString &fileName);
