/*
 * Formats an unsigned tick count as decimal: 4294967295 stays "4294967295", not "-1".
 */
#include "platform/TickCountText.h"

QString TickCountText(std::uint32_t ticks)
{
    return QString::number(ticks);
}
