/*
 * Decodes a JPEG held in memory into a 24-bit picture. The work runs in one pass from header to
 * last row, with the output format chosen from the file's colour space. Failures leave in two
 * ways: libjpeg's own errors jump back to the setjmp in run, which returns false for decode to
 * turn into an exception, while size, colour and allocation failures throw directly. Either way
 * the destructor releases libjpeg's state.
 */
#include "platform/JpegDecoder.h"

#include "platform/PictureError.h"

namespace {
// libjpeg's own working memory: enough for the coefficients of the largest
// progressive picture we accept, far less than a lying header could ask.
constexpr long kMaxWorkingMemory = 1536L * 1024 * 1024;

// Adding 127 before dividing by 255 rounds to the nearest value: inverted ink 200 with black 128
// gives 25727 / 255 = 100, the same as plain ink 55 with black 127.
uchar ToRgb(int ink, int black, bool inverted)
{
    // Adobe's CMYK files store the inks inverted.
    if (inverted)
        return uchar((ink * black + 127) / 255);
    return uchar(((255 - ink) * (255 - black) + 127) / 255);
}
} // namespace

JpegDecoder::JpegDecoder(const QString &name) : mName(name), mCoefficients(kMaxWorkingMemory)
{
    mInfo.err = InitJpegErrorManager(mError);
    mProgress.progress_monitor = LimitJpegScans;
}

JpegDecoder::~JpegDecoder()
{
    if (mCreated)
        jpeg_destroy_decompress(&mInfo);
}

Bitmap24 JpegDecoder::decode(const QByteArray &data)
{
    if (data.isEmpty())
        throw PictureReadError(mName, PictureReason::Empty);
    if (!run(data))
        throw PictureReadError(mName, JpegFailureReason(mError, mSource.ranOut));
    return std::move(mPicture);
}

bool JpegDecoder::run(const QByteArray &data)
{
    if (setjmp(mError.jump))
        return false;
    jpeg_create_decompress(&mInfo);
    mCreated = true;
    // Creating the object clears the struct apart from err and client_data, so the memory limit,
    // the hooks and the progress monitor must be set after it.
    mInfo.mem->max_memory_to_use = kMaxWorkingMemory;
    mInfo.client_data = &mCoefficients;
    mCoefficients.install(&mInfo);
    mInfo.progress = &mProgress;
    InitJpegSource(&mInfo, mSource, reinterpret_cast<const uchar *>(data.constData()), size_t(data.size()));
    jpeg_read_header(&mInfo, TRUE);
    CheckPictureSize(mInfo.image_width, mInfo.image_height, mName);
    // The output colour space has to be set after the header is read and before decompression
    // starts.
    chooseOutput();
    jpeg_start_decompress(&mInfo);
    // Starting has already read every scan of a multi-scan file, so coefficient rows can be
    // released as they are used.
    mCoefficients.startOutput();
    allocatePicture();
    readRows();
    // The pixels are complete: what follows the last scan is not looked at.
    jpeg_abort_decompress(&mInfo);
    return true;
}

void JpegDecoder::chooseOutput()
{
    switch (mInfo.jpeg_color_space) {
    case JCS_GRAYSCALE: mInfo.out_color_space = JCS_GRAYSCALE; break;
    case JCS_CMYK:
    case JCS_YCCK: mInfo.out_color_space = JCS_CMYK; break;
    case JCS_RGB:
    case JCS_YCbCr: mInfo.out_color_space = JCS_RGB; break;
    default: throw PictureReadError(mName, QStringLiteral("its colour format is not supported"));
    }
}

void JpegDecoder::allocatePicture()
{
    mPicture = Bitmap24(int(mInfo.output_width), int(mInfo.output_height), kBitmap24Format);
    if (mPicture.isNull())
        throw PictureReadError(mName, PictureReason::OutOfMemory);
    // An empty mRow tells readRows that libjpeg can write RGB straight into the picture.
    if (mInfo.out_color_space != JCS_RGB)
        mRow.resize(size_t(mInfo.output_width) * size_t(mInfo.output_components));
}

void JpegDecoder::readRows()
{
    while (mInfo.output_scanline < mInfo.output_height) {
        // Taken before the read, which advances output_scanline.
        uchar *dst = mPicture.scanLine(int(mInfo.output_scanline));
        JSAMPROW row = mRow.empty() ? dst : mRow.data();
        if (jpeg_read_scanlines(&mInfo, &row, 1) != 1)
            throw PictureReadError(mName, PictureReason::Truncated);
        if (!mRow.empty())
            convertRow(dst);
    }
}

void JpegDecoder::convertRow(uchar *dst) const
{
    const uchar *src = mRow.data();
    const int width = int(mInfo.output_width);
    if (mInfo.out_color_space == JCS_GRAYSCALE) {
        for (int x = 0; x < width; ++x, dst += 3)
            dst[0] = dst[1] = dst[2] = src[x];
        return;
    }
    const bool inverted = mInfo.saw_Adobe_marker;
    for (int x = 0; x < width; ++x, src += 4) {
        *dst++ = ToRgb(src[0], src[3], inverted);
        *dst++ = ToRgb(src[1], src[3], inverted);
        *dst++ = ToRgb(src[2], src[3], inverted);
    }
}
