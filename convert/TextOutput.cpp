/*
 * Turns a picture into text lines in which the character shows how dark a pixel is.
 * BuildTextOutput grays and inverts the picture in place, picks the ramp, builds a table for the
 * 256 gray values and then looks up one channel per pixel, so the graying has to come first.
 */
#include "convert/TextOutput.h"

#include <algorithm>
#include <array>

namespace {
void ensureBitmap24(Bitmap24 &picture)
{
    // The loops step three bytes a pixel, which fits this format.
    if (picture.format() != kBitmap24Format)
        picture.convertTo(kBitmap24Format);
}

std::array<QChar, 256> rampTable(const QString &grayChars)
{
    std::array<QChar, 256> table{};
    for (int value = 0; value < 256; ++value)
        table[static_cast<std::size_t>(value)] = GrayToChar(value, grayChars);
    return table;
}

QString textLine(const uchar *pixel, int width, const std::array<QChar, 256> &charOf)
{
    QString line(2 * width, Qt::Uninitialized);
    for (int x = 0; x < width; ++x, pixel += 3)
        line[2 * x] = line[2 * x + 1] = charOf[pixel[0]];
    return line;
}
} // namespace

void GrayAndInvert(Bitmap24 &picture)
{
    ensureBitmap24(picture);
    for (int y = 0; y < picture.height(); ++y) {
        uchar *pixel = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x, pixel += 3) {
            // The sum is an int, so it does not wrap: 10, 20 and 40 give 70 / 3 = 23, stored as
            // 232.
            const auto gray = static_cast<uchar>((pixel[0] + pixel[1] + pixel[2]) / 3);
            pixel[0] = pixel[1] = pixel[2] = static_cast<uchar>(255 - gray);
        }
    }
}

void LoadGrayRamp(rImgInfo &info, int grayLevelIndex)
{
    static const std::array<const QString *, 3> ramps = {&kGrayRamp5, &kGrayRamp10, &kGrayRamp15};
    if (grayLevelIndex >= 0 && grayLevelIndex < static_cast<int>(ramps.size()))
        info.GrayChars = *ramps[static_cast<std::size_t>(grayLevelIndex)];
}

QChar GrayToChar(int value, const QString &grayChars)
{
    // Position i covers (i - 1) * 255 / L to i * 255 / L, both ends included,
    // the first matching i winning; in integers that is ceil(v * L / 255).
    const int length = static_cast<int>(grayChars.size());
    if (length == 0)
        return QLatin1Char(' ');
    // With five characters 51 gives 509 / 255 = 1, the blank, and 52 gives 514 / 255 = 2, the t;
    // the clamp lifts value 0 from position 0 to 1.
    const int position = std::clamp((value * length + 254) / 255, 1, length);
    return grayChars.at(position - 1);
}

QStringList BuildTextOutput(Bitmap24 &picture, rImgInfo &info, int grayLevelIndex, const ProgressFn &step)
{
    GrayAndInvert(picture);
    LoadGrayRamp(info, grayLevelIndex);
    // With no ramp at all (no list item ever chosen) a pixel has no character.
    const int width = info.GrayChars.isEmpty() ? 0 : picture.width();
    const auto charOf = rampTable(info.GrayChars);
    QStringList lines;
    lines.reserve(picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        lines.append(textLine(picture.constScanLine(y), width, charOf));
        if (step)
            step();
    }
    return lines;
}
