#pragma once

#include "convert/QuarterWordEngine.h"

#include <QString>
#include <QStringView>
#include <cstdint>

// Characters drawn at random from a set, each with the same chance. One
// object seeds all its draws from the clock and a count of objects, so two
// made within one clock tick still differ; each block of draws has its own
// generator, so blocks can be drawn at the same time, in any order.
class RandomCharacters {
public:
    RandomCharacters();

    // count characters into out; set holds no character beyond U+FFFF.
    void Draw(QChar *out, qsizetype count, QStringView set, unsigned block) const;
    // count whole characters of any set, as one block.
    QString DrawWhole(qsizetype count, QStringView set) const;

private:
    QuarterWordEngine engine(unsigned block) const;

    std::int64_t mNow;
    unsigned mObject;
};
