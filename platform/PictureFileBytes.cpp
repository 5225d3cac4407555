#include "platform/PictureFileBytes.h"

#include "platform/PictureError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QByteArray ReadPictureFileBytes(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw PictureReadError(path, QStringLiteral("the file does not exist"));
    if (info.isDir())
        throw PictureReadError(path, QStringLiteral("it is a folder, not a file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureReadError(path, QStringLiteral("the file cannot be opened (%1)").arg(file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw PictureReadError(path, QStringLiteral("the file cannot be read (%1)").arg(file.errorString()));
    return bytes;
}

void WritePictureFileBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw PictureWriteError(path, QStringLiteral("the file cannot be created (%1)").arg(file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw PictureWriteError(path, QStringLiteral("the file cannot be written (%1)").arg(file.errorString()));
}
