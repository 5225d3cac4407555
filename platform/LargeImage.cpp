/*
 * Maps anonymous memory for an image's pixels and hands it to QImage together with the function
 * that unmaps it. The record of address and length, both needed by munmap, lives until the last
 * image sharing the pixels is gone.
 */
#include "platform/LargeImage.h"

#include <climits>
#include <sys/mman.h>

namespace {
struct Mapping {
    void *address;
    size_t length;
};

void unmap(void *info)
{
    auto *mapping = static_cast<Mapping *>(info);
    munmap(mapping->address, mapping->length);
    delete mapping;
}
} // namespace

QImage NewLargeImage(QSize size, QImage::Format format)
{
    if (size.isEmpty())
        return QImage(size, format);
    // The row length and the checks against overflow are QImage's own.
    const QImage shape(1, 1, format);
    // Rounds a row up to 4 bytes: 5 pixels of 24 bits are 120 bits, giving 16 bytes.
    const qsizetype bytesPerLine = ((qsizetype(size.width()) * shape.depth() + 31) >> 5) << 2;
    const qsizetype length = bytesPerLine * size.height();
    if (bytesPerLine <= 0 || length / bytesPerLine != size.height() || bytesPerLine > INT_MAX)
        return QImage();
    void *address = mmap(nullptr, size_t(length), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED)
        return QImage();
#ifdef MADV_HUGEPAGE
    madvise(address, size_t(length), MADV_HUGEPAGE);
#endif
    auto *mapping = new Mapping {address, size_t(length)};
    QImage image(static_cast<uchar *>(address), size.width(), size.height(), bytesPerLine, format, unmap, mapping);
    // A null image has not taken over the mapping, so it is released here.
    if (image.isNull())
        unmap(mapping);
    return image;
}
