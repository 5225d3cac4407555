#pragma once

#include <QColor>

// The application palette's current colour for a system colour number
// (0 to 30, the numbers of the colour-name table); black for any other
// number, as the platform gives for an unknown one.
QColor SystemColor(int number);
