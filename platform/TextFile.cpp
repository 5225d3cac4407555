/*
 * Builds the whole text in memory and hands it to WriteWholeFile, whose GlmError passes on to the
 * caller; an empty list gives an empty file.
 */
#include "platform/TextFile.h"

#include "platform/WholeFileWriter.h"

QByteArray TextFileBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes.append(line.toUtf8());
        bytes.append("\r\n");
    }
    return bytes;
}

void WriteTextLines(const QStringList &lines, const QString &fileName)
{
    WriteWholeFile(fileName, TextFileBytes(lines));
}
