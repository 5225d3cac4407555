/*
 * Decodes the first image of an in-memory GIF into a 24-bit picture the size of the logical
 * screen. decode runs open, findFirstImage and readImageRows in that order, since giflib reads the
 * stream strictly forward through readBytes. The giflib handle, the read position and the
 * transparent index are shared by the steps, and errors leave as PictureReadError, with the
 * destructor closing the handle.
 */
#include "platform/GifDecoder.h"

#include "platform/PictureError.h"

#include <algorithm>
#include <cstring>

// The data is held by reference, so the caller's array must outlive the decoder.
GifDecoder::GifDecoder(const QByteArray &data, const QString &name) : mData(data), mName(name) {}

GifDecoder::~GifDecoder()
{
    // The handle is null when opening failed or decode was not called.
    if (mGif)
        DGifCloseFile(mGif, nullptr);
}

Bitmap24 GifDecoder::decode()
{
    if (mData.isEmpty())
        throw PictureReadError(mName, PictureReason::Empty);
    open();
    findFirstImage();
    return readImageRows();
}

int GifDecoder::readBytes(GifFileType *gif, GifByteType *into, int count)
{
    // Past the end come a block terminator and the trailer, so a file that
    // lacks only those still opens; anything else missing stays an error.
    static constexpr GifByteType kEnd[] = {0, ';'};
    auto *self = static_cast<GifDecoder *>(gif->UserData);
    const qsizetype size = self->mData.size();
    const qsizetype end = size + qsizetype(sizeof kEnd);
    // With 100 bytes of data, position 98 and a request for 5, end is 102, so given is 4: 2 bytes
    // from the data and 2 from kEnd. Both clamps keep the lengths from going negative.
    const int given = int(std::clamp<qsizetype>(end - self->mPos, 0, std::max(count, 0)));
    const int fromData = int(std::clamp<qsizetype>(size - self->mPos, 0, given));
    if (fromData > 0)
        std::memcpy(into, self->mData.constData() + self->mPos, std::size_t(fromData));
    // The offset into kEnd is how far past the data this part starts: 0 in the example above, 1 if
    // only the ';' is left.
    if (given > fromData)
        std::memcpy(into + fromData, kEnd + (self->mPos + fromData - size), std::size_t(given - fromData));
    self->mPos += given;
    // Once set, the flag stays set. Only fail looks at it, so a file that decodes with the added
    // end bytes is still accepted.
    self->mShortRead = self->mShortRead || self->mPos > size;
    return given;
}

void GifDecoder::fail(int gifError) const
{
    // giflib does not always say that it ran out of data.
    if (mShortRead)
        throw PictureReadError(mName, PictureReason::Truncated);
    switch (gifError) {
    case D_GIF_ERR_NOT_GIF_FILE: throw PictureReadError(mName, QStringLiteral("the file is not a GIF picture"));
    case D_GIF_ERR_EOF_TOO_SOON: throw PictureReadError(mName, PictureReason::Truncated);
    case D_GIF_ERR_NOT_ENOUGH_MEM: throw PictureReadError(mName, PictureReason::OutOfMemory);
    default: throw PictureReadError(mName, PictureReason::Damaged);
    }
}

void GifDecoder::open()
{
    int error = 0;
    // giflib calls readBytes while opening, to read the header and screen size, so the decoder is
    // passed along here for UserData.
    mGif = DGifOpen(this, readBytes, &error);
    if (!mGif)
        fail(error);
    CheckPictureSize(mGif->SWidth, mGif->SHeight, mName);
}

void GifDecoder::findFirstImage()
{
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (record != IMAGE_DESC_RECORD_TYPE) {
        if (DGifGetRecordType(mGif, &record) == GIF_ERROR)
            fail(mGif->Error);
        if (record == TERMINATE_RECORD_TYPE)
            throw PictureReadError(mName, QStringLiteral("the file holds no image"));
        if (record == EXTENSION_RECORD_TYPE)
            readExtension();
    }
    if (DGifGetImageDesc(mGif) == GIF_ERROR)
        fail(mGif->Error);
    CheckPictureSize(mGif->Image.Width, mGif->Image.Height, mName);
}

void GifDecoder::readExtension()
{
    int code = 0;
    GifByteType *block = nullptr;
    if (DGifGetExtension(mGif, &code, &block) == GIF_ERROR)
        fail(mGif->Error);
    // A block starts with its length byte, so the data begins at block + 1. If several control
    // blocks precede the image the last valid one counts; one without transparency sets -1, which
    // no pixel index equals.
    if (code == GRAPHICS_EXT_FUNC_CODE && block) {
        GraphicsControlBlock control;
        if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
            mTransparent = control.TransparentColor;
    }
    // All sub-blocks must be consumed before the next record can be read; giflib gives a null
    // block at the end.
    while (block) {
        if (DGifGetExtensionNext(mGif, &block) == GIF_ERROR)
            fail(mGif->Error);
    }
}

const ColorMapObject &GifDecoder::colourMap() const
{
    // The image's own map takes precedence over the screen's.
    const ColorMapObject *map = mGif->Image.ColorMap ? mGif->Image.ColorMap : mGif->SColorMap;
    if (!map)
        throw PictureReadError(mName, QStringLiteral("the file has no colour map"));
    return *map;
}

std::vector<int> GifDecoder::rowOrder() const
{
    const int height = mGif->Image.Height;
    std::vector<int> order;
    order.reserve(size_t(height));
    if (!mGif->Image.Interlace) {
        for (int y = 0; y < height; ++y)
            order.push_back(y);
        return order;
    }
    // Interlaced rows come in four passes: every 8th from 0, every 8th from
    // 4, every 4th from 2, every 2nd from 1.
    const int starts[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    // The result maps stored order to picture rows. A height of 10 gives 0, 8, then 4, then 2, 6,
    // then 1, 3, 5, 7, 9.
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = starts[pass]; y < height; y += steps[pass])
            order.push_back(y);
    }
    return order;
}

GifColorType GifDecoder::background() const
{
    const ColorMapObject *screenMap = mGif->SColorMap;
    // The background index refers to the screen's map even if the image brings its own; without a
    // usable entry the background is white.
    if (screenMap && mGif->SBackGroundColor >= 0 && mGif->SBackGroundColor < screenMap->ColorCount)
        return screenMap->Colors[mGif->SBackGroundColor];
    return GifColorType {255, 255, 255};
}

Bitmap24 GifDecoder::newScreen() const
{
    Bitmap24 screen(mGif->SWidth, mGif->SHeight, kBitmap24Format);
    if (screen.isNull())
        throw PictureReadError(mName, PictureReason::OutOfMemory);
    const GifColorType back = background();
    screen.fill(QColor(back.Red, back.Green, back.Blue));
    return screen;
}

// Each row goes onto the screen as it arrives: no copy of the whole image.
// The screen is made once the first row has been read, so a file cut
// before its pixels fails before the memory its header claims is taken.
Bitmap24 GifDecoder::readImageRows()
{
    const int width = mGif->Image.Width;
    const int colours = colourMap().ColorCount;
    mLine.resize(size_t(width));
    Bitmap24 screen;
    for (const int y : rowOrder()) {
        if (DGifGetLine(mGif, mLine.data(), width) == GIF_ERROR)
            fail(mGif->Error);
        for (const GifPixelType index : mLine) {
            // This check keeps the lookup in putRow within the map. The transparent index may lie
            // beyond the map because putRow skips it before looking up a colour.
            if (index >= colours && index != mTransparent)
                throw PictureReadError(mName, PictureReason::IndexOutsidePalette);
        }
        if (screen.isNull())
            screen = newScreen();
        putRow(mLine.data(), mGif->Image.Top + y, screen);
    }
    return screen;
}

void GifDecoder::putRow(const GifPixelType *line, int y, Bitmap24 &screen) const
{
    // Rows below the screen are still decoded by the caller, since later rows follow them in the
    // stream, but they are dropped here.
    if (y >= screen.height())
        return;
    const GifImageDesc &image = mGif->Image;
    const ColorMapObject &map = colourMap();
    uchar *dst = screen.scanLine(y);
    // Clips at the right edge: an image 20 wide at left 90 on a screen of 100 draws 10 pixels. If
    // it starts beyond the edge, right is negative and nothing is drawn.
    const int right = std::min(image.Width, screen.width() - image.Left);
    for (int x = 0; x < right; ++x) {
        if (line[x] == mTransparent)
            continue;
        const GifColorType &colour = map.Colors[line[x]];
        uchar *pixel = dst + (image.Left + x) * 3;
        pixel[0] = colour.Red;
        pixel[1] = colour.Green;
        pixel[2] = colour.Blue;
    }
}
