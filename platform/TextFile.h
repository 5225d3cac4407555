#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Lines as a text file: UTF-8, every line ended by CR LF, the last one too.
QByteArray TextFileBytes(const QStringList &lines);

// Replaces the file in one step, so a failed save never leaves half a file;
// throws GlmError "Unable to write to <path>".
void WriteWholeFile(const QString &fileName, const QByteArray &bytes);

void WriteTextLines(const QStringList &lines, const QString &fileName);
