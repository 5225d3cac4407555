#pragma once

#include "platform/JpegCoefficientStore.h"
#include "platform/JpegErrorManager.h"
#include "platform/JpegSource.h"
#include "platform/Raster.h"

#include <QByteArray>
#include <QString>

#include <vector>

// One JPEG decoding with libjpeg: RGB, YCbCr, gray, CMYK and YCCK files
// become 24-bit pictures.
class JpegDecoder {
public:
    explicit JpegDecoder(const QString &name);
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder &) = delete;
    JpegDecoder &operator=(const JpegDecoder &) = delete;

    Bitmap24 decode(const QByteArray &data);

private:
    // libjpeg's errors jump back into run(), so it holds no object that
    // needs destroying: everything lives in members.
    bool run(const QByteArray &data);
    void chooseOutput();
    void allocatePicture();
    void readRows();
    void convertRow(uchar *dst) const;

    QString mName;
    JpegErrorManager mError;
    jpeg_decompress_struct mInfo {};
    jpeg_progress_mgr mProgress {};
    JpegSource mSource;
    JpegCoefficientStore mCoefficients;
    bool mCreated = false;
    std::vector<uchar> mRow;
    Bitmap24 mPicture;
};
