#pragma once

#include <QPoint>
#include <QString>

// The pen buttons: one for each printable character from "!" to "~".
inline constexpr int PenCount = 94;
inline constexpr int PenFirstCode = 33;
inline constexpr int PenButtonSize = 17;
inline constexpr int PenButtonsPerRow = 34;
// The pen of a first start: the double quotation mark.
inline constexpr int DefaultPenIndex = 1;

inline QString PenCharacter(int index)
{
    return QString(QChar(PenFirstCode + index));
}

// Top-left corner of pen button index inside its group box: rows of 34
// touching buttons.
inline QPoint PenButtonPosition(int index)
{
    return QPoint(7 + PenButtonSize * (index % PenButtonsPerRow), 18 + PenButtonSize * (index / PenButtonsPerRow));
}
