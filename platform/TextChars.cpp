/*
 * Measures, cuts, splits and doubles UTF-16 text by code point. The loops that step from character
 * to character all do so with CharUnits, so counting, cutting and splitting agree on where a
 * character ends. CharCount, CharEnd and DoubleChars take a shorter path when HasSurrogate finds
 * nothing to keep together.
 */
#include "platform/TextChars.h"

#include <algorithm>

namespace {
// A surrogate without its partner is no pair, so it counts as one character of one unit. The size
// test must come before text[i + 1] is read.
bool StartsPair(QStringView text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
}

// Length in UTF-16 units of the character starting at offset i.
qsizetype CharUnits(QStringView text, qsizetype i)
{
    return StartsPair(text, i) ? 2 : 1;
}
} // namespace

// Rows run to tens of thousands of characters and hardly ever hold a
// surrogate, so the counting loops first look for one.
bool HasSurrogate(QStringView text)
{
    bool found = false;
    for (const QChar c : text)
        found |= c.isSurrogate();
    return found;
}

qsizetype CharCount(QStringView text)
{
    if (!HasSurrogate(text))
        return text.size();
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); i += CharUnits(text, i))
        ++count;
    return count;
}

qsizetype CharEnd(QStringView text, qsizetype count)
{
    // Only the first count units matter: with no surrogate among them, count characters are count
    // units. A count of text.size() or more takes the whole text, since a character has at least
    // one unit.
    if (count >= text.size() || !HasSurrogate(text.left(count)))
        return count < 0 ? 0 : std::min(count, text.size());
    qsizetype i = 0;
    // For "a", a pair and "b" (4 units) with count 2, i goes 0, 1, 3, so the cut falls after the
    // pair.
    for (qsizetype n = 0; n < count && i < text.size(); ++n)
        i += CharUnits(text, i);
    return i;
}

QString LeftChars(const QString &text, qsizetype count)
{
    return text.left(CharEnd(text, count));
}

QStringList SplitChars(QStringView text)
{
    QStringList chars;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype units = CharUnits(text, i);
        chars.append(text.mid(i, units).toString());
        i += units;
    }
    return chars;
}

QString DoubleChars(QStringView text)
{
    // Exactly enough room: each unit is written twice, so no uninitialized one remains.
    QString doubled(text.size() * 2, Qt::Uninitialized);
    QChar *out = doubled.data();
    if (!HasSurrogate(text)) {
        for (qsizetype i = 0; i < text.size(); ++i)
            out[2 * i] = out[2 * i + 1] = text[i];
        return doubled;
    }
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype units = CharUnits(text, i);
        // The whole character is repeated: a pair H L becomes H L H L, where doubling unit by unit
        // would give H H L L.
        for (int copy = 0; copy < 2; ++copy) {
            for (qsizetype u = 0; u < units; ++u)
                *out++ = text[i + u];
        }
        i += units;
    }
    return doubled;
}
