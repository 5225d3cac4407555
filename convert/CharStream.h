#pragma once

#include "convert/rImgInfo.h"

#include <QString>
#include <QStringView>
#include <vector>

// Exactly 2*W*H characters (code points: one beyond U+FFFF is two UTF-16
// units and counts once, never cut): row y is the run of 2*W characters
// from the character 2*W*y.
QString BuildCharStream(int width, int height, TextMode mode, const QString &customChar);

// The stream's H rows of 2*W characters each (H empty ones when W is 0).
std::vector<QStringView> StreamRows(QStringView stream, int width, int height);

// For text modes 1 to 4 stores the mode's character set in CustomChar.
void LoadCharSet(rImgInfo &info);
