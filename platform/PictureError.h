#pragma once

#include "platform/GlmError.h"

#include <QString>

#include <limits>

// The messages of the picture readers and writers: each names the file, so
// the user knows which picture failed and why.
GlmError PictureReadError(const QString &path, const QString &reason);
GlmError PictureWriteError(const QString &path, const QString &reason);

// Reasons shared by the readers and writers.
namespace PictureReason {
inline const char *const Empty = "the file is empty";
inline const char *const Truncated = "the file is truncated";
inline const char *const Damaged = "the file is damaged";
inline const char *const TooLarge = "the picture is too large";
inline const char *const NoPixels = "the picture has no pixels";
inline const char *const OutOfMemory = "there is not enough memory for the picture";
inline const char *const IndexOutsidePalette = "a colour index lies outside the palette";
inline const char *const EmptyPicture = "the picture is empty";
} // namespace PictureReason

// The largest picture a reader accepts, in pixels: 16384 x 16384.
inline constexpr qint64 kMaxPicturePixels = qint64(1) << 28;

// The widest 24-bit picture QImage can make: it counts a row's bits, padded
// to 32, in an int. Heights are held by the pixel limit above.
inline constexpr qint64 kMaxPictureWidth = (qint64(std::numeric_limits<int>::max()) - 31) / 24;

// Width and height checked in 64 bits, so no product can overflow; throws
// when either is not positive, the picture holds too many pixels or is
// wider than a picture can be made.
void CheckPictureSize(qint64 width, qint64 height, const QString &path);
