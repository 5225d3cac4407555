/*
 * Builds text files in memory and saves them whole: WriteTextLines encodes the lines, then
 * WriteWholeFile stores the bytes. No lines give an empty file.
 */
#include "platform/TextFile.h"

#include "platform/GlmError.h"

#include <QDir>
#include <QSaveFile>

QByteArray TextFileBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes.append(line.toUtf8());
        bytes.append("\r\n");
    }
    return bytes;
}

void WriteWholeFile(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file; the old file is replaced only by commit, which is
    // reached only after a full write.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw GlmError(QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(fileName)));
}

void WriteTextLines(const QStringList &lines, const QString &fileName)
{
    WriteWholeFile(fileName, TextFileBytes(lines));
}
