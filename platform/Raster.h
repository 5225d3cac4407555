#pragma once

#include <QImage>

#include <algorithm>
#include <utility>

inline constexpr QImage::Format kBitmap24Format = QImage::Format_RGB888;

// A 24-bit picture with row access: scanLine(y) gives R, G, B bytes per
// pixel; rows are padded to 4 bytes (bytesPerLine()). A picture may be 0
// pixels wide and still H rows high (or the other way round): it holds no
// pixels, but width() and height() keep its size, so an output of it has its
// empty rows. QImage itself cannot be of such a size.
class Bitmap24 : public QImage {
public:
    using QImage::QImage;
    Bitmap24() = default;
    Bitmap24(const QImage &image) : QImage(image) {}
    Bitmap24(QImage &&image) noexcept : QImage(std::move(image)) {}

    // A picture without pixels of the given size, one side of it 0.
    static Bitmap24 WithoutPixels(int width, int height)
    {
        Bitmap24 picture;
        picture.mSizeWithoutPixels = QSize(std::max(width, 0), std::max(height, 0));
        return picture;
    }

    int width() const { return isNull() ? mSizeWithoutPixels.width() : QImage::width(); }
    int height() const { return isNull() ? mSizeWithoutPixels.height() : QImage::height(); }
    QSize size() const { return QSize(width(), height()); }

private:
    QSize mSizeWithoutPixels {0, 0};
};

// The picture in the 24-bit format; one without pixels keeps its size.
inline Bitmap24 ToBitmap24(const Bitmap24 &picture)
{
    if (picture.isNull())
        return picture;
    return picture.format() == kBitmap24Format ? picture : Bitmap24(picture.convertToFormat(kBitmap24Format));
}

// An 8-bit gray raster: 0 black, 255 white, one byte a pixel.
using Gray8 = QImage;
inline constexpr QImage::Format kGray8Format = QImage::Format_Grayscale8;

// A new 24-bit picture of the given size, filled with white.
inline Bitmap24 NewBitmap24(int width, int height)
{
    Bitmap24 image(width, height, kBitmap24Format);
    image.fill(Qt::white);
    return image;
}
