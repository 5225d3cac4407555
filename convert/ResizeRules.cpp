#include "convert/ResizeRules.h"

#include "platform/GlmError.h"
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
    if (std::isnan(value))
        return 0;
    return static_cast<std::int64_t>(std::trunc(std::clamp(value, -limit, limit)));
}
} // namespace

bool NeedsResizePrompt(int width) { return width > kResizePromptWidth; }

bool IsSizeEditCharacter(QChar c)
{
    return c == QChar(8) || (c >= QChar('0') && c <= QChar('9'));
}

std::int32_t IntegerFromText(const QString &text)
{
    // Leading blanks are skipped, as the class library's conversion does.
    QStringView digits(text);
    while (digits.startsWith(u' '))
        digits = digits.mid(1);
    if (const auto value = ReadInt32Text(digits))
        return *value;
    throw GlmError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

std::optional<QString> ProportionalSizeText(SizeEdit edited, const QString &editedText,
                                            double aspectRatio)
{
    if (aspectRatio == 0)
        aspectRatio = 1;
    if (editedText.isEmpty())
        return std::nullopt;
    const double size = IntegerFromText(editedText);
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
    return static_cast<double>(IntegerFromText(widthText)) / sourceWidth;
}
