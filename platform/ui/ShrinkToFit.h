#pragma once

#include <QPixmap>

class QImage;
class QSize;

// A picture larger than area shrunk into it, keeping its proportions; a
// smaller one at its own size.
QPixmap ShrinkToFit(const QImage &picture, QSize area);
