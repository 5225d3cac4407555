#pragma once

#include "convert/rImgInfo.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <vector>

// The colours of a document numbered by first use from 1 (0 stays the
// reader's default). An RGB colour finds its number in two steps, through
// pages of 4096 colours each made when first needed: neighbouring colours
// share a page, so a photograph's hundreds of thousands of colours stay
// cheap per run.
class RtfColorTable {
public:
    RtfColorTable();

    int IndexOf(TColor color);
    const std::vector<TColor> &Colors() const { return mColors; }

private:
    struct Free {
        void operator()(std::int32_t *page) const { std::free(page); }
    };
    using Page = std::unique_ptr<std::int32_t[], Free>;

    int add(TColor color);

    std::vector<Page> mPages;
    std::unordered_map<TColor, int> mOthers; // values that are no RGB colour
    std::vector<TColor> mColors;
};
