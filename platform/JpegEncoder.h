#pragma once

#include "platform/JpegErrorManager.h"
#include "platform/Raster.h"

#include <QByteArray>
#include <QString>

// One JPEG encoding with libjpeg's defaults: quality 90, baseline, YCbCr,
// the standard Huffman and quantisation tables.
class JpegEncoder {
public:
    explicit JpegEncoder(const QString &name);
    ~JpegEncoder();
    JpegEncoder(const JpegEncoder &) = delete;
    JpegEncoder &operator=(const JpegEncoder &) = delete;

    QByteArray encode(const Bitmap24 &picture);

private:
    // libjpeg's errors jump back into run(); see JpegDecoder.
    bool run(const Bitmap24 &rgb);

    QString mName;
    JpegErrorManager mError;
    jpeg_compress_struct mInfo {};
    bool mCreated = false;
    unsigned char *mBuffer = nullptr;
    unsigned long mSize = 0;
};
