/*
 * Turns list selections into an alignment and a line height.
 */
#include "convert/ListCodes.h"

#include "platform/IntegerText.h"

#include <algorithm>

namespace {
bool isSignedDecimal(QStringView text)
{
    // One sign at most is skipped; a sign alone fails for want of digits.
    if (text.startsWith(u'+') || text.startsWith(u'-'))
        text = text.mid(1);
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
} // namespace

Alignment AlignFromListIndex(int index)
{
    switch (index) {
    case 0: return Alignment::Center;
    case 2: return Alignment::Right;
    // Index 1 and no selection (-1) both end here.
    default: return Alignment::Left;
    }
}

std::int32_t LineHeightFromItemText(const QString &text)
{
    const QString item = text.trimmed();
    if (item.toUpper() == QLatin1String("NORMAL"))
        return 0;
    // Stays false for text that is not decimal and for numbers toInt cannot hold, such as
    // "3000000000", so one throw covers both.
    bool ok = false;
    const int value = isSignedDecimal(item) ? item.toInt(&ok, 10) : 0;
    if (!ok)
        throw NotAnIntegerError(item);
    return value;
}
