/*
 * Turns raw control contents into option values: a blank test, a size reader that throws on bad
 * text, and an effect lookup with a fallback.
 */
#include "textart/TextArtOptions.h"

#include "platform/GlmError.h"
#include "platform/IntegerText.h"
#include "textart/rTextInfo.h"

#include <algorithm>

bool IsBlankCharText(const QString &text)
{
    // all_of holds for an empty range, so an empty text counts as blank.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 32; });
}

std::int32_t FontSizeFromText(const QString &text)
{
    const std::optional<std::int32_t> size = ReadInt32Text(text);
    if (!size)
        throw GlmError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return *size;
}

std::uint8_t EffectFromIndex(int index)
{
    if (index < EffectStriking || index > EffectLeftRight)
        return EffectStriking;
    return static_cast<std::uint8_t>(index);
}
