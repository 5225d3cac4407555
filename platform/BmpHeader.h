#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

enum class BmpCompression { Rgb, Rle8, Rle4, BitFields };

struct BmpColour {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
};

// What the headers of a Windows bitmap file say, checked against the file:
// the size is within bounds, the palette and the start of the pixel data lie
// inside the file, and the depth goes with the compression.
struct BmpHeader {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitCount = 0;
    BmpCompression compression = BmpCompression::Rgb;
    std::array<quint32, 3> masks {}; // red, green, blue; for 16 and 32 bits
    std::vector<BmpColour> palette;  // for 1, 4 and 8 bits
    qint64 dataOffset = 0;
    qint64 dataSize = 0; // bytes of pixel data from dataOffset

    bool runLength() const { return compression == BmpCompression::Rle8 || compression == BmpCompression::Rle4; }
};

BmpHeader ReadBmpHeader(const QByteArray &data, const QString &name);
