#pragma once

#include "convert/RandomCharacters.h"
#include "convert/TextMode.h"

#include <QString>
#include <QStringView>
#include <vector>

// The rows of a picture's character stream, 2*W characters each, for writers
// that make bands of rows at the same time: the rows of a stream made
// beforehand, or random rows drawn a band at a time, as each band is made.
class RowStream {
public:
    // The rows of stream, which must outlive them.
    RowStream(QStringView stream, int width, int height);
    // The stream BuildCharStream makes of the mode and text: random rows are
    // drawn band by band where every character of the set is one unit.
    static RowStream Of(int width, int height, TextMode mode, const QString &customChar);

    // Rows firstRow to endRow - 1, one after another; a band drawn here is
    // kept in scratch.
    QStringView Band(int firstRow, int endRow, QString &scratch) const;

private:
    RowStream() = default;

    QString mStream; // a stream made here, which the rows view
    std::vector<QStringView> mRows;
    QString mSet; // the random rows' set
    qsizetype mRowLength = 0;
    RandomCharacters mRandom;
};
