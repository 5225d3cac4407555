#pragma once

#include "convert/RandomCharacters.h"

#include <QString>
#include <QStringView>
#include <vector>

// The rows of a picture's character stream, 2*W characters each, for writers
// that make bands of rows at the same time: the rows of a stream made
// beforehand, or random rows drawn a band at a time, as each band is made.
class RowStream {
public:
    // The rows of stream.
    RowStream(QStringView stream, int width, int height);
    // Rows drawn at random from set, which holds no character beyond U+FFFF.
    static RowStream Random(QStringView set, int width);

    // Rows firstRow to endRow - 1, one after another; a band drawn here is
    // kept in scratch.
    QStringView Band(int firstRow, int endRow, QString &scratch) const;

private:
    RowStream(QStringView set, int width, bool);

    std::vector<QStringView> mRows;
    QStringView mSet;
    qsizetype mRowLength = 0;
    RandomCharacters mRandom;
};
