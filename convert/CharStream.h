#pragma once

#include "convert/rImgInfo.h"

#include <QString>

// Exactly 2*W*H characters: row y is the run of 2*W characters from 2*W*y.
QString BuildCharStream(int width, int height, TextMode mode, const QString &customChar);

// For text modes 1 to 4 stores the mode's character set in CustomChar.
void LoadCharSet(rImgInfo &info);
