#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Characters are counted as Unicode code points, so a surrogate pair is one
// character and is never split, doubled half-wise or cut in two.

// Whether the text holds a UTF-16 surrogate, whole pair or not.
bool HasSurrogate(QStringView text);

qsizetype CharCount(QStringView text);

// The UTF-16 offset just after the first count characters (the whole text
// when it has fewer).
qsizetype CharEnd(QStringView text, qsizetype count);

QString LeftChars(const QString &text, qsizetype count);

// Every character of the text as a string of its own, in order.
QStringList SplitChars(QStringView text);

// Every character written twice in place: "ab" becomes "aabb".
QString DoubleChars(QStringView text);
