#include "convert/RtfColorTable.h"

#include <new>

namespace {
constexpr std::size_t kPageSize = 4096;
constexpr std::size_t kPages = 4096;

// A page holds a cube of 16 x 16 x 16 colours, the high half of each channel
// naming the page and the low half the place in it, so the slowly changing
// colours of a picture keep meeting the same few pages.
std::size_t pageOf(TColor color)
{
    return (color >> 4 & 0xF) | (color >> 8 & 0xF0) | (color >> 12 & 0xF00);
}

std::size_t placeOf(TColor color)
{
    return (color & 0xF) | (color >> 4 & 0xF0) | (color >> 8 & 0xF00);
}
} // namespace

RtfColorTable::RtfColorTable() : mPages(kPages) {}

int RtfColorTable::IndexOf(TColor color)
{
    if (color >> 24) {
        const auto found = mOthers.find(color);
        if (found != mOthers.end())
            return found->second;
        return mOthers[color] = add(color);
    }
    Page &page = mPages[pageOf(color)];
    if (!page) {
        // Zeroed pages from calloc cost nothing until they are touched.
        page.reset(static_cast<std::int32_t *>(std::calloc(kPageSize, sizeof(std::int32_t))));
        if (!page)
            throw std::bad_alloc();
    }
    std::int32_t &index = page[placeOf(color)];
    if (index == 0)
        index = add(color);
    return index;
}

int RtfColorTable::add(TColor color)
{
    mColors.push_back(color);
    return int(mColors.size());
}
