#pragma once

#include <QByteArray>
#include <QString>

// The whole content of a picture file; throws a reading error naming the
// file when it is missing or cannot be read.
QByteArray ReadPictureFileBytes(const QString &path);

// Replaces the file with the bytes in one step, so a failed write never
// leaves a half-written picture behind; throws a writing error naming it.
void WritePictureFileBytes(const QString &path, const QByteArray &bytes);
