/*
 * Reads a picture file whole after checking what it is and how big, and writes one through
 * WholeFileWriter. Both ways of writing share one path, the whole content being passed on as a
 * single piece. Failures found here become exceptions naming the file.
 */
#include "platform/PictureFileBytes.h"

#include "platform/PictureError.h"
#include "platform/WholeFileWriter.h"

#include <QFile>
#include <QFileInfo>

namespace {
// The largest picture file read: a 32-bit bitmap of the most pixels a reader
// accepts, with room to spare for its headers.
constexpr qint64 kMaxFileSize = (qint64(1) << 30) + (qint64(1) << 28);
} // namespace

QByteArray ReadPictureFileBytes(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw PictureReadError(path, QStringLiteral("the file does not exist"));
    // Folders, devices and pipes: nothing with a size known beforehand.
    if (!info.isFile())
        throw PictureReadError(path, QStringLiteral("it is not a file"));
    // Checked before reading, so an oversized file is refused without its bytes being loaded.
    if (info.size() > kMaxFileSize)
        throw PictureReadError(path, PictureReason::TooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureReadError(path, QStringLiteral("the file cannot be opened (%1)").arg(file.errorString()));
    QByteArray bytes = file.readAll();
    // readAll returns what it got even after an error, so the bytes alone do not show a failure.
    if (file.error() != QFileDevice::NoError)
        throw PictureReadError(path, QStringLiteral("the file cannot be read (%1)").arg(file.errorString()));
    return bytes;
}

void WritePictureFileBytes(const QString &path, const QByteArray &bytes)
{
    WritePictureFileInPieces(path, [&bytes](const PictureFileSink &write) { write(bytes); });
}

void WritePictureFileInPieces(const QString &path, const std::function<void(const PictureFileSink &)> &fill)
{
    WholeFileWriter file(path);
    if (!file.Open())
        throw PictureWriteError(path, QStringLiteral("the file cannot be created (%1)").arg(file.ErrorString()));
    // Builds the error only when called, so its text describes the step that just failed.
    const auto failed = [&] {
        return PictureWriteError(path, QStringLiteral("the file cannot be written (%1)").arg(file.ErrorString()));
    };
    // An exception from fill or from the sink leaves before Commit is reached.
    fill([&](QByteArrayView piece) {
        if (!file.Write(piece))
            throw failed();
    });
    if (!file.Commit())
        throw failed();
}
