/*
 * Picks a picture reader by the ending of the trimmed path, and gives that reader the path after
 * drive mapping.
 */
#include "convert/SourceBitmap.h"

#include "platform/AppPath.h"
#include "platform/BmpFile.h"
#include "platform/GifFile.h"
#include "platform/JpegFile.h"
#include "platform/TrimLow.h"

namespace {
// Only a to z count as letters here, so no other character can pass for one.
bool EndsWithLetters(const QString &text, QLatin1StringView upperEnding)
{
    // Without this a short path would give a negative start.
    if (text.size() < upperEnding.size())
        return false;
    // For "x.gif" and "GIF" the comparison starts at 5 - 3 = 2.
    const qsizetype start = text.size() - upperEnding.size();
    for (qsizetype i = 0; i < upperEnding.size(); ++i) {
        char16_t c = text.at(start + i).unicode();
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - u'a' + u'A');
        if (c != char16_t(upperEnding.at(i).unicode()))
            return false;
    }
    return true;
}
} // namespace

Bitmap24 LoadSourceBitmap(const QString &path)
{
    const QString trimmed = TrimLow(path).toString();
    const QString file = MapDrivePath(trimmed);
    // Both endings need a test, as "JPEG" does not end in "JPG".
    if (EndsWithLetters(trimmed, QLatin1StringView("JPEG")) || EndsWithLetters(trimmed, QLatin1StringView("JPG")))
        return ReadJpegFile(file);
    if (EndsWithLetters(trimmed, QLatin1StringView("GIF")))
        return ReadGifFile(file);
    return ReadBmpFile(file);
}
