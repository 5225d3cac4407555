#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

// The whole content of a picture file; throws a reading error naming the
// file when it is missing or cannot be read.
QByteArray ReadPictureFileBytes(const QString &path);

// Replaces the file with the bytes in one step, so a failed write never
// leaves a half-written picture behind; throws a writing error naming it.
void WritePictureFileBytes(const QString &path, const QByteArray &bytes);

// Takes the next piece of a file being written.
using PictureFileSink = std::function<void(QByteArrayView)>;

// The same for a file made piece by piece, so that no copy of the whole file
// is held: fill hands every piece in order to the sink it is given.
void WritePictureFileInPieces(const QString &path, const std::function<void(const PictureFileSink &)> &fill);
