/*
 * Each call uses its own decoder or encoder. Writing starts only after the whole picture is
 * encoded, so an encoding error leaves the target file as it was.
 */
#include "platform/JpegFile.h"

#include "platform/JpegDecoder.h"
#include "platform/JpegEncoder.h"
#include "platform/PictureFileBytes.h"

Bitmap24 ReadJpegData(const QByteArray &data, const QString &nameForMessages)
{
    JpegDecoder decoder(nameForMessages);
    return decoder.decode(data);
}

Bitmap24 ReadJpegFile(const QString &path)
{
    return ReadJpegData(ReadPictureFileBytes(path), path);
}

void WriteJpegFile(const Bitmap24 &picture, const QString &path)
{
    JpegEncoder encoder(path);
    WritePictureFileBytes(path, encoder.encode(picture));
}
