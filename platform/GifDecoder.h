#pragma once

#include "platform/Raster.h"

#include <QByteArray>
#include <QString>

#include <gif_lib.h>

#include <vector>

// Reads the first image of a GIF file with giflib and places it on the
// logical screen; the screen's background colour shows around the image
// and through its transparent pixels.
class GifDecoder {
public:
    GifDecoder(const QByteArray &data, const QString &name);
    ~GifDecoder();
    GifDecoder(const GifDecoder &) = delete;
    GifDecoder &operator=(const GifDecoder &) = delete;

    Bitmap24 decode();

private:
    static int readBytes(GifFileType *gif, GifByteType *into, int count);
    [[noreturn]] void fail(int gifError) const;
    void open();
    void findFirstImage();
    void readExtension();
    const ColorMapObject &colourMap() const;
    std::vector<int> rowOrder() const;
    GifColorType background() const;
    Bitmap24 newScreen() const;
    Bitmap24 readImageRows();
    void putRow(const GifPixelType *line, int y, Bitmap24 &screen) const;

    const QByteArray &mData;
    QString mName;
    qsizetype mPos = 0;
    bool mShortRead = false;
    GifFileType *mGif = nullptr;
    int mTransparent = -1;
    std::vector<GifPixelType> mLine; // one row of the image as stored
};
