#pragma once

#include "convert/ChunkedOutput.h"
#include "convert/Progress.h"
#include "convert/rImgInfo.h"

#include <QChar>
#include <QString>
#include <QStringList>

// The gray ramps of the "Gray Scale:" list, lightest character first.
inline const QString kGrayRamp5 = QStringLiteral(" tkDM");
inline const QString kGrayRamp10 = QStringLiteral(" ;\"tJkwZRM");
inline const QString kGrayRamp15 = QStringLiteral(" :;\"!fznewUDB#M");

// Every pixel becomes the integer mean of its channels, then is inverted:
// white ends as 0, black as 255.
void GrayAndInvert(Bitmap24 &picture);

// Stores the ramp of list index 0, 1 or 2 in GrayChars; any other index
// leaves GrayChars as it is.
void LoadGrayRamp(rImgInfo &info, int grayLevelIndex);

// The ramp character of an inverted gray value 0 to 255; a value on the
// boundary of two intervals takes the lighter one; an empty ramp a blank.
QChar GrayToChar(int value, const QString &grayChars);

// The text output: turns the working picture gray and inverted in place,
// sets GrayChars from the list index and returns one line of two equal
// characters a pixel for each pixel row, stepping once a row.
QStringList BuildTextOutput(Bitmap24 &picture, rImgInfo &info, int grayLevelIndex, const ProgressFn &step);

// The text output as the bytes of its text file, written as they are made:
// the same bytes as the lines of BuildTextOutput saved, each ended by CR LF.
void WriteTextOutput(ChunkedOutput &out, Bitmap24 &picture, rImgInfo &info, int grayLevelIndex, const ProgressFn &step);

// The lines a text page saves. While the page still shows the output as
// made (its lines joined by breaks) they are the output's own lines, so
// empty last rows stay. Once edited, the page's text cut at its breaks; a
// break after the last line ends that line and starts none.
QStringList TextLinesToSave(const QString &shown, const QStringList &output);
