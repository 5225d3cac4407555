/*
 * Settles the name of an output file, then hands the content to the writer for its format.
 * Pictures get their extension from the chosen filter before writing, RTF is streamed straight
 * into the output file, and an HTML page is copied through memory.
 */
#include "convert/SaveOutput.h"

#include "convert/OutputFile.h"
#include "convert/RtfWriter.h"
#include "platform/BmpFile.h"
#include "platform/GifFile.h"
#include "platform/GlmError.h"
#include "platform/JpegFile.h"
#include "platform/WholeFileWriter.h"

#include <QFile>

QString HtmlFileName(const QString &fileName)
{
    // A name shorter than five characters is compared whole and so gets the ending.
    if (fileName.right(5).toUpper() == QLatin1String(".HTML"))
        return fileName;
    return fileName + QLatin1String(".html");
}

QString AddFileExt(const QString &fileName, const QString &ext)
{
    // Four characters are compared, so ext must be four long, dot included, to be recognised.
    if (fileName.right(4) == ext)
        return fileName;
    return fileName + ext;
}

void SaveAsJpeg(const Bitmap24 &picture, const QString &fileName)
{
    WriteJpegFile(picture, fileName);
}

void SaveAsGif(const Bitmap24 &picture, const QString &fileName)
{
    WriteGifFile(picture, fileName);
}

QString SavePictureOutput(const Bitmap24 &picture, const QString &fileName, int filterIndex)
{
    switch (filterIndex) {
    case 1: {
        const QString target = AddFileExt(fileName, QStringLiteral(".jpg"));
        SaveAsJpeg(picture, target);
        return target;
    }
    case 2: {
        const QString target = AddFileExt(fileName, QStringLiteral(".gif"));
        SaveAsGif(picture, target);
        return target;
    }
    case 3: {
        const QString target = AddFileExt(fileName, QStringLiteral(".bmp"));
        WriteBmpFile(picture, target);
        return target;
    }
    default: return {};
    }
}

void CopyHtmlFile(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = source.readAll();
    // After a read error readAll still returns what it got, so this check keeps a shortened copy
    // from replacing the target.
    if (source.error() != QFileDevice::NoError)
        return;
    WholeFileWriter target(to);
    // Commit comes last, and only once all bytes were accepted.
    if (target.Open() && target.Write(bytes))
        target.Commit();
}

void SaveRtfFile(const RtfDocument &doc, const QString &fileName)
{
    WriteOutputFile(fileName, [&](ChunkedOutput &out) { WriteRtf(out, doc); });
}
