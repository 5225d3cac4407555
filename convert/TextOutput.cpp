/*
 * Turns a picture into text, two equal characters a pixel, either as a list of lines or straight
 * into file bytes. Both ways first make the picture gray and inverted in place and choose the
 * ramp, then look each pixel up in a 256-entry table built once from that ramp. Since the caller's
 * own picture is changed, a second run over it would invert it back, so each run needs a fresh
 * picture.
 */
#include "convert/TextOutput.h"

#include "platform/TextFile.h"
#include "platform/TextLines.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {
// The lines of a picture already gray and inverted, width pixels of each row.
QStringList BuildTextOutputOfGray(const Bitmap24 &picture, const rImgInfo &info, int width, const ProgressFn &step);

void ensureBitmap24(Bitmap24 &picture)
{
    // The pixel loops step three bytes at a time, so a picture in another format would be misread.
    if (picture.format() != kBitmap24Format)
        picture.convertTo(kBitmap24Format);
}

std::array<QChar, 256> rampTable(const QString &grayChars)
{
    std::array<QChar, 256> table {};
    for (int value = 0; value < 256; ++value)
        table[static_cast<std::size_t>(value)] = GrayToChar(value, grayChars);
    return table;
}

// The ramp as one byte a value, when every character of it is ASCII.
std::optional<std::array<char, 256>> asciiTable(const std::array<QChar, 256> &charOf)
{
    std::array<char, 256> table {};
    for (std::size_t value = 0; value < table.size(); ++value) {
        // One character from 0x80 up rejects the whole ramp, and the caller then goes by way of
        // QString lines.
        if (charOf[value].unicode() >= 0x80)
            return std::nullopt;
        table[value] = static_cast<char>(charOf[value].unicode());
    }
    return table;
}

QString textLine(const uchar *pixel, int width, const std::array<QChar, 256> &charOf)
{
    // Left unfilled because the loop writes all 2 * width characters; one channel is enough, as
    // GrayAndInvert made the three equal.
    QString line(2 * width, Qt::Uninitialized);
    for (int x = 0; x < width; ++x, pixel += 3)
        line[2 * x] = line[2 * x + 1] = charOf[pixel[0]];
    return line;
}
} // namespace

void GrayAndInvert(Bitmap24 &picture)
{
    ensureBitmap24(picture);
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        uchar *pixel = picture.scanLine(y);
        for (int x = 0; x < width; ++x, pixel += 3) {
            // The sum is an int, so it cannot wrap at 255: 10, 20 and 40 give 70 / 3 = 23, stored
            // as 232.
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
    // With L = 5, value 51 gives 509 / 255 = 1 and value 52 gives 514 / 255 = 2; value 0 gives 0,
    // which the clamp lifts to 1.
    const int position = std::clamp((value * length + 254) / 255, 1, length);
    return grayChars.at(position - 1);
}

QStringList BuildTextOutput(Bitmap24 &picture, rImgInfo &info, int grayLevelIndex, const ProgressFn &step)
{
    GrayAndInvert(picture);
    LoadGrayRamp(info, grayLevelIndex);
    // With no ramp at all (no list item ever chosen) a pixel has no character.
    const int width = info.GrayChars.isEmpty() ? 0 : picture.width();
    return BuildTextOutputOfGray(picture, info, width, step);
}

namespace {
QStringList BuildTextOutputOfGray(const Bitmap24 &picture, const rImgInfo &info, int width, const ProgressFn &step)
{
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
} // namespace

void WriteTextOutput(ChunkedOutput &out, Bitmap24 &picture, rImgInfo &info, int grayLevelIndex, const ProgressFn &step)
{
    GrayAndInvert(picture);
    LoadGrayRamp(info, grayLevelIndex);
    const int width = info.GrayChars.isEmpty() ? 0 : picture.width();
    const auto table = asciiTable(rampTable(info.GrayChars));
    // The picture is inverted already, so the fallback calls the inner routine; BuildTextOutput
    // would invert it again.
    if (!table) {
        // Not a ramp of the list: the lines' own encoding.
        const QStringList lines = BuildTextOutputOfGray(picture, info, width, step);
        out.Append(TextFileBytes(lines));
        return;
    }
    for (int y = 0; y < picture.height(); ++y) {
        // Two characters a pixel plus CR LF; with an empty ramp the width is 0 and each row is
        // just its line end.
        char *line = out.Room(2 * qsizetype(width) + 2);
        const uchar *pixel = picture.constScanLine(y);
        for (int x = 0; x < width; ++x, pixel += 3)
            line[2 * x] = line[2 * x + 1] = (*table)[pixel[0]];
        line[2 * width] = '\r';
        line[2 * width + 1] = '\n';
        out.Advance(line + 2 * width + 2);
        if (step)
            step();
    }
}

QStringList TextLinesToSave(const QString &shown, const QStringList &output)
{
    // Two empty rows join to a single break, which LinesOfText would cut into one line; the
    // comparison keeps both.
    if (shown == output.join(QLatin1Char('\n')))
        return output;
    return LinesOfText(shown);
}
