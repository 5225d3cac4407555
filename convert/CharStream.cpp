/*
 * Builds the characters a picture is drawn with, two for each pixel, and cuts them into rows.
 * BuildCharStream repeats a text or draws at random from a set, depending on the mode; StreamRows
 * then gives views of each row. Both count code points, with a shorter way for text in which each
 * character is a single UTF-16 unit.
 */
#include "convert/CharStream.h"

#include "convert/CharSets.h"
#include "convert/RandomCharacters.h"
#include "platform/ParallelFor.h"
#include "platform/TextChars.h"

#include <algorithm>
#include <cstring>

namespace {
// Fills out with text repeated, cut to out's length.
void fillRepeated(QChar *out, qsizetype count, QStringView text)
{
    // Without this an empty text would leave the doubling loop below with nothing to copy, and it
    // would never end.
    if (text.isEmpty()) {
        std::fill(out, out + count, QChar(u' '));
        return;
    }
    const qsizetype first = std::min(count, text.size());
    std::memcpy(out, text.data(), first * sizeof(QChar));
    // Copy what is already there, doubling the run each time.
    for (qsizetype done = first; done < count;) {
        // The chunk is never longer than what is already filled, so source and target cannot
        // overlap. "01" cut to 10 units grows as 2, 4, 8, 10.
        const qsizetype chunk = std::min(done, count - done);
        std::memcpy(out + done, out, chunk * sizeof(QChar));
        done += chunk;
    }
}

// Text repeated and cut to count code points; a character beyond U+FFFF
// (two UTF-16 units) stays whole and counts once.
QString repeatedCodePoints(QStringView text, qsizetype count)
{
    // The text must not be empty, as its length divides the count; BuildCharStream puts a space in
    // place of an empty one. With 3 characters in 4 units, 8 characters take 2 * 4 units plus
    // those of the first 2 characters.
    const qsizetype length = text.toUcs4().size();
    const qsizetype units = (count / length) * text.size() + CharEnd(text, count % length);
    QString stream(units, Qt::Uninitialized);
    fillRepeated(stream.data(), units, text);
    return stream;
}

// Blocks of a large stream are drawn at the same time.
constexpr qsizetype kRandomBlock = qsizetype(1) << 17;

QString randomStream(qsizetype count, QStringView set)
{
    const RandomCharacters random;
    // Without surrogates a character is one unit, so each block's place is known before any is
    // drawn. 300000 characters make 3 blocks, the last of 37856.
    if (!HasSurrogate(set)) {
        QString stream(count, Qt::Uninitialized);
        QChar *out = stream.data();
        const int blocks = int((count + kRandomBlock - 1) / kRandomBlock);
        ParallelFor(blocks, [&](int block) {
            random.Draw(out + block * kRandomBlock, std::min(kRandomBlock, count - block * kRandomBlock), set,
                        unsigned(block));
        });
        return stream;
    }
    return random.DrawWhole(count, set);
}
} // namespace

QStringView CharSetOfMode(TextMode mode)
{
    switch (mode) {
    case TextMode::RandomChar: return kCharSetRandom;
    case TextMode::CapitalLetters: return kCharSetCapitals;
    case TextMode::SmallLetters: return kCharSetSmall;
    case TextMode::Numeric: return kCharSetDigits;
    case TextMode::CustomText:
    case TextMode::ZeroAndOne: break;
    }
    return {};
}

QString BuildCharStream(int width, int height, TextMode mode, const QString &customChar)
{
    if (width <= 0 || height <= 0)
        return {};
    // Starting with qsizetype keeps the product from being worked out in int. A 3 x 2 picture
    // needs 12 characters.
    const qsizetype count = qsizetype(2) * width * height;
    if (mode == TextMode::ZeroAndOne)
        return repeatedCodePoints(u"01", count);
    if (mode == TextMode::CustomText)
        return repeatedCodePoints(customChar.isEmpty() ? QStringView(u" ") : QStringView(customChar), count);
    // The set normally stands in the custom text already (LoadCharSet).
    return randomStream(count, customChar.isEmpty() ? CharSetOfMode(mode) : QStringView(customChar));
}

// The rows are views into the stream, so its text must outlive them.
std::vector<QStringView> StreamRows(QStringView stream, int width, int height)
{
    std::vector<QStringView> rows;
    if (height <= 0)
        return rows;
    rows.reserve(std::size_t(height));
    const qsizetype rowLength = qsizetype(2) * std::max(width, 0);
    // As many units as characters means that no character takes two, so rows can be cut by plain
    // offsets; otherwise each row's end has to be searched for, starting from the last.
    if (stream.size() == rowLength * height) {
        for (int y = 0; y < height; ++y)
            rows.push_back(stream.sliced(rowLength * y, rowLength));
        return rows;
    }
    qsizetype start = 0;
    for (int y = 0; y < height; ++y) {
        const qsizetype units = CharEnd(stream.sliced(start), rowLength);
        rows.push_back(stream.sliced(start, units));
        start += units;
    }
    return rows;
}

void LoadCharSet(rImgInfo &info)
{
    // A mode without a set leaves CustomChar as it was.
    const QStringView set = CharSetOfMode(info.CharMode);
    if (!set.isEmpty())
        info.CustomChar = set.toString();
}
