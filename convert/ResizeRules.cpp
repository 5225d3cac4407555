/*
 * Turns the text of the resize prompt's edits into numbers, and back into text for the other edit.
 * Text becomes an integer through Int32FromText, and the arithmetic is then done in double.
 */
#include "convert/ResizeRules.h"

#include "platform/IntegerText.h"
#include "platform/TrimLow.h"

#include <algorithm>
#include <cmath>

namespace {
// Keeps a result that no real picture reaches inside the 64-bit range, so
// the truncation stays defined.
std::int64_t truncated(double value)
{
    constexpr double limit = 9.2e18;
    // NaN is caught first, since clamp would pass it on to the cast.
    if (std::isnan(value))
        return 0;
    return static_cast<std::int64_t>(std::trunc(std::clamp(value, -limit, limit)));
}
} // namespace

bool NeedsResizePrompt(int width)
{
    return width > kResizePromptWidth;
}

bool IsSizeEditCharacter(QChar c)
{
    return c == QChar(8) || (c >= QChar('0') && c <= QChar('9'));
}

std::optional<QString> ProportionalSizeText(SizeEdit edited, const QString &editedText, double aspectRatio)
{
    if (aspectRatio == 0)
        aspectRatio = 1;
    if (editedText.isEmpty())
        return std::nullopt;
    const double size = Int32FromText(editedText);
    // With a ratio of 1.5, a width of 100 gives 66.67 and so "66"; a height of 100 gives "150".
    const double other = edited == SizeEdit::Width ? size / aspectRatio : size * aspectRatio;
    return QString::number(truncated(other));
}

bool IsSizeMissing(const QString &text)
{
    const QStringView trimmed = TrimLow(text);
    return trimmed.isEmpty() || trimmed == u"0";
}

double ResizeFactor(const QString &widthText, int sourceWidth)
{
    return static_cast<double>(Int32FromText(widthText)) / sourceWidth;
}
