/*
 * Encodes a picture as a single-image GIF in memory, using a fixed colour cube instead of a
 * palette computed from the picture. EncodeGif216 checks the size, builds the map and opens giflib
 * on a byte array that WriteBytes appends to; WriteImage then sends the headers and rows.
 * Palette216 and Palette216Index must use the same index order, or colours come out swapped.
 */
#include "platform/GifEncoder.h"

#include "platform/PictureError.h"

#include <gif_lib.h>

#include <memory>
#include <vector>

namespace {
constexpr int kLevelStep = 51;
constexpr int kMaxGifSide = 65535; // sizes are stored in 16 bits

int NearestLevel(int value)
{
    // Adding 25 before the division rounds to the nearest level: 25 gives 0, 26 gives 1 and 255
    // gives 5.
    return (value + kLevelStep / 2) / kLevelStep;
}

// The colour map's entry of the nearest levels.
int Palette216Index(int red, int green, int blue)
{
    // The colour 255, 128, 0 has levels 5, 3, 0 and so index 198, whose map entry is 255, 153, 0.
    return NearestLevel(red) * 36 + NearestLevel(green) * 6 + NearestLevel(blue);
}

int WriteBytes(GifFileType *gif, const GifByteType *bytes, int count)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(bytes), count);
    return count;
}

std::unique_ptr<ColorMapObject, void (*)(ColorMapObject *)> Palette216()
{
    // giflib accepts only powers of two as map sizes, so the entries after the 216 colours are
    // filled with black.
    std::vector<GifColorType> colours(256, GifColorType {0, 0, 0});
    for (int i = 0; i < 216; ++i) {
        colours[size_t(i)] = GifColorType {GifByteType(i / 36 * kLevelStep), GifByteType(i / 6 % 6 * kLevelStep),
                                           GifByteType(i % 6 * kLevelStep)};
    }
    return {GifMakeMapObject(256, colours.data()), GifFreeMapObject};
}

// Returns giflib's error code, 0 when everything was written.
int WriteImage(GifFileType *gif, const Bitmap24 &rgb, const ColorMapObject *map)
{
    const int width = rgb.width();
    // The image gets no map of its own, so its indices refer to the screen's map.
    if (EGifPutScreenDesc(gif, width, rgb.height(), 8, 0, map) == GIF_ERROR
        || EGifPutImageDesc(gif, 0, 0, width, rgb.height(), false, nullptr) == GIF_ERROR)
        return gif->Error;
    std::vector<GifPixelType> line(static_cast<size_t>(width));
    for (int y = 0; y < rgb.height(); ++y) {
        // The row pointer is fetched anew for each row because scan lines may end in padding.
        const uchar *src = rgb.constScanLine(y);
        for (int x = 0; x < width; ++x, src += 3)
            line[size_t(x)] = GifPixelType(Palette216Index(src[0], src[1], src[2]));
        if (EGifPutLine(gif, line.data(), width) == GIF_ERROR)
            return gif->Error;
    }
    return 0;
}
} // namespace

QByteArray EncodeGif216(const Bitmap24 &picture, const QString &nameForMessages)
{
    if (picture.isNull())
        throw PictureWriteError(nameForMessages, PictureReason::EmptyPicture);
    if (picture.width() > kMaxGifSide || picture.height() > kMaxGifSide)
        throw PictureWriteError(nameForMessages, QStringLiteral("the picture is too large for a GIF file"));
    const auto map = Palette216();
    if (!map)
        throw PictureWriteError(nameForMessages, PictureReason::OutOfMemory);
    QByteArray bytes;
    int error = 0;
    GifFileType *gif = EGifOpen(&bytes, WriteBytes, &error);
    if (!gif)
        throw PictureWriteError(nameForMessages, QString::fromLatin1(GifErrorString(error)));
    error = WriteImage(gif, picture.convertToFormat(kBitmap24Format), map.get());
    int closeError = 0;
    // Closing writes the trailer and releases the handle, so it must happen after a failed write
    // too. The first error is the one reported.
    if (EGifCloseFile(gif, &closeError) == GIF_ERROR && error == 0)
        error = closeError;
    if (error != 0)
        throw PictureWriteError(nameForMessages, QString::fromLatin1(GifErrorString(error)));
    return bytes;
}
