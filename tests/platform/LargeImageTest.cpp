/*
 * Checks that pictures from NewLargeImage behave like ordinary QImages: same row layout, same
 * sharing between copies, and a null image when either side is zero.
 */
#include "platform/LargeImage.h"

#include <gtest/gtest.h>

namespace {
TEST(NewLargeImage, LaysOutRowsAsQImageDoes)
{
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_Grayscale8};
    const QSize sizes[] = {{1, 1}, {3, 2}, {7, 5}, {1001, 3}};
    for (QImage::Format format : formats) {
        for (QSize size : sizes) {
            const QImage image = NewLargeImage(size, format);
            // Serves only for its layout, as its pixels are never set or read. Rows round up to
            // four bytes, so 1001 RGB888 pixels take 3004 bytes, not 3003.
            const QImage reference(size, format);
            ASSERT_FALSE(image.isNull()) << size.width() << "x" << size.height();
            EXPECT_EQ(image.size(), size);
            EXPECT_EQ(image.format(), format);
            EXPECT_EQ(image.bytesPerLine(), reference.bytesPerLine()) << size.width() << " format " << format;
        }
    }
}

TEST(NewLargeImage, KeepsWhatIsDrawnInItAndOutlivesItsFirstHolder)
{
    QImage copy;
    {
        QImage image = NewLargeImage(QSize(300, 200), QImage::Format_RGB32);
        image.fill(Qt::blue);
        image.setPixel(299, 199, qRgb(1, 2, 3));
        // The copy shares the pixels, so the memory must last until its last holder is gone, not
        // just the first.
        copy = image;
    }
    EXPECT_EQ(copy.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(copy.pixel(299, 199), qRgb(1, 2, 3));
    EXPECT_EQ(copy.convertToFormat(QImage::Format_RGB888).pixel(299, 199), qRgb(1, 2, 3));
}

TEST(NewLargeImage, EmptySizeGivesAnEmptyImage)
{
    EXPECT_TRUE(NewLargeImage(QSize(0, 5), QImage::Format_RGB32).isNull());
    EXPECT_TRUE(NewLargeImage(QSize(5, 0), QImage::Format_RGB32).isNull());
}
} // namespace
