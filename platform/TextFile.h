#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Lines as a text file: UTF-8, every line ended by CR LF, the last one too.
QByteArray TextFileBytes(const QStringList &lines);

// Throws GlmError "Unable to write to <path>"; the old file stays whole.
void WriteTextLines(const QStringList &lines, const QString &fileName);
