/*
 * Compresses a picture to JPEG bytes in memory. encode converts the picture to the 24-bit format
 * and run takes libjpeg through its fixed order of calls; a libjpeg error jumps back into run,
 * whose false result encode turns into an exception.
 */
#include "platform/JpegEncoder.h"

#include "platform/PictureError.h"

#include <cstdlib>

namespace {
constexpr int kQuality = 90;
}

JpegEncoder::JpegEncoder(const QString &name) : mName(name)
{
    mInfo.err = InitJpegErrorManager(mError);
}

JpegEncoder::~JpegEncoder()
{
    if (mCreated)
        jpeg_destroy_compress(&mInfo);
    std::free(mBuffer); // libjpeg's memory destination allocates with malloc
}

QByteArray JpegEncoder::encode(const Bitmap24 &picture)
{
    if (picture.isNull())
        throw PictureWriteError(mName, PictureReason::EmptyPicture);
    // The converted picture belongs to this frame, not to run, so a jump out of libjpeg does not
    // skip its destructor.
    if (!run(picture.convertToFormat(kBitmap24Format)))
        throw PictureWriteError(mName, QString::fromLocal8Bit(mError.text));
    // This copies the bytes, as mBuffer is freed with the encoder.
    return QByteArray(reinterpret_cast<const char *>(mBuffer), qsizetype(mSize));
}

bool JpegEncoder::run(const Bitmap24 &rgb)
{
    if (setjmp(mError.jump))
        return false;
    jpeg_create_compress(&mInfo);
    mCreated = true;
    jpeg_mem_dest(&mInfo, &mBuffer, &mSize);
    mInfo.image_width = JDIMENSION(rgb.width());
    mInfo.image_height = JDIMENSION(rgb.height());
    mInfo.input_components = 3;
    mInfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it is set before; the quality follows because the
    // defaults reset the tables.
    jpeg_set_defaults(&mInfo);
    jpeg_set_quality(&mInfo, kQuality, TRUE);
    jpeg_start_compress(&mInfo, TRUE);
    while (mInfo.next_scanline < mInfo.image_height) {
        // libjpeg only reads the row, though its type says otherwise.
        JSAMPROW row = const_cast<uchar *>(rgb.constScanLine(int(mInfo.next_scanline)));
        jpeg_write_scanlines(&mInfo, &row, 1);
    }
    jpeg_finish_compress(&mInfo);
    return true;
}
