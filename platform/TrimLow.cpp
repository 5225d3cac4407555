/*
 * Narrows a view without copying, so the result is valid only as long as the caller's text;
 * TrimLow drops the front and leaves the end to TrimLowRight.
 */
#include "platform/TrimLow.h"

QStringView TrimLow(QStringView text)
{
    while (!text.isEmpty() && IsLowChar(text.front()))
        text = text.sliced(1);
    return TrimLowRight(text);
}

QStringView TrimLowRight(QStringView text)
{
    while (!text.isEmpty() && IsLowChar(text.back()))
        text.chop(1);
    return text;
}
