/*
 * Builds the picture error messages and refuses sizes outside the readers' limits.
 */
#include "platform/PictureError.h"

GlmError PictureReadError(const QString &path, const QString &reason)
{
    return GlmError(QStringLiteral("Cannot read the picture \"%1\": %2.").arg(path, reason));
}

GlmError PictureWriteError(const QString &path, const QString &reason)
{
    return GlmError(QStringLiteral("Cannot write the picture \"%1\": %2.").arg(path, reason));
}

void CheckPictureSize(qint64 width, qint64 height, const QString &path)
{
    if (width <= 0 || height <= 0)
        throw PictureReadError(path, PictureReason::NoPixels);
    // The tests of each side come first and bound the product: at most 89478484 x 2^28, well
    // within 64 bits.
    if (width > kMaxPictureWidth || height > kMaxPicturePixels || width * height > kMaxPicturePixels)
        throw PictureReadError(path, PictureReason::TooLarge);
}
