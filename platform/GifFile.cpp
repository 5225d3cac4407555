/*
 * Reading loads all the bytes before decoding and writing encodes the whole picture before the
 * output step begins; the path doubles as the name in messages.
 */
#include "platform/GifFile.h"

#include "platform/GifDecoder.h"
#include "platform/GifEncoder.h"
#include "platform/PictureFileBytes.h"

Bitmap24 ReadGifData(const QByteArray &data, const QString &nameForMessages)
{
    GifDecoder decoder(data, nameForMessages);
    return decoder.decode();
}

Bitmap24 ReadGifFile(const QString &path)
{
    return ReadGifData(ReadPictureFileBytes(path), path);
}

void WriteGifFile(const Bitmap24 &picture, const QString &path)
{
    WritePictureFileBytes(path, EncodeGif216(picture, path));
}
