/*
 * Converts decimal or hexadecimal text to a 32-bit signed integer. ReadInt32Text strips the sign
 * and prefix, has readDigits build an unsigned magnitude under a limit, and applies the sign last;
 * Int32FromText wraps it for callers that want an exception.
 */
#include "platform/IntegerText.h"

namespace {
int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    // 99 exceeds both bases used here, so other characters end up as -1.
    int value = 99;
    if (u >= '0' && u <= '9')
        value = u - '0';
    else if (u >= 'a' && u <= 'f')
        value = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        value = u - 'A' + 10;
    return value < base ? value : -1;
}

// Digits only, no sign; the magnitude stays within limit.
std::optional<std::uint64_t> readDigits(QStringView digits, int base, std::uint64_t limit)
{
    if (digits.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (QChar c : digits) {
        const int d = digitValue(c, base);
        if (d < 0)
            return std::nullopt;
        value = value * base + d;
        // Checking after each digit also keeps long input from overflowing the 64-bit value.
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

qsizetype hexPrefixLength(QStringView text)
{
    if (text.startsWith(u'$') || text.startsWith(u'x') || text.startsWith(u'X'))
        return 1;
    if (text.startsWith(u"0x") || text.startsWith(u"0X"))
        return 2;
    return 0;
}
} // namespace

std::optional<std::int32_t> ReadInt32Text(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);

    const qsizetype prefix = hexPrefixLength(text);
    std::optional<std::uint64_t> magnitude;
    if (prefix > 0) {
        // A prefix with no digits after it fails, as readDigits refuses empty text.
        magnitude = readDigits(text.mid(prefix), 16, 0xFFFFFFFFu);
    } else {
        // The negative range reaches one further: "-2147483648" is accepted, "2147483648" is not.
        magnitude = readDigits(text, 10, negative ? 0x80000000u : 0x7FFFFFFFu);
    }
    if (!magnitude)
        return std::nullopt;
    // Hexadecimal is a bit pattern: wrap it into the signed range.
    const auto bits = static_cast<std::uint32_t>(*magnitude);
    // Negating unsigned avoids signed overflow for the lowest value. "$FFFFFFFF" gives -1 and
    // "-$10" gives -16.
    const std::uint32_t result = negative ? 0u - bits : bits;
    return static_cast<std::int32_t>(result);
}

GlmError NotAnIntegerError(const QString &text)
{
    return GlmError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

std::int32_t Int32FromText(const QString &text)
{
    QStringView digits(text);
    // Only leading spaces are skipped; a tab or a trailing space makes the text invalid. The error
    // quotes the text as it was passed in.
    while (digits.startsWith(u' '))
        digits = digits.mid(1);
    if (const auto value = ReadInt32Text(digits))
        return *value;
    throw NotAnIntegerError(text);
}
