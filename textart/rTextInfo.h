#pragma once

#include <QString>
#include <cstdint>

// Effect codes, in the order of the Text Art page's effect list.
enum TextArtEffect : std::uint8_t {
    EffectStriking = 0,
    EffectCommon = 1,
    EffectFollow = 2,
    EffectUpDown = 3,
    EffectLeftRight = 4,
};

// The options of one text-art rendering.
struct rTextInfo {
    QString Source;     // the word(s), as typed
    QString ForeGround; // the ink character
    QString BackGround; // the blank of "Common"; the swapped-in character of the split effects
    QString FontName;
    std::int32_t FontSize = 0; // points
    bool Italic = false;
    bool Bold = false;
    std::uint8_t Effect = EffectStriking;
    bool Constrain = false; // write every character twice
};
