#pragma once

#include <QImage>
#include <QSize>

// A new image whose pixels lie in memory of their own, asked for in large
// pages where the system grants them: a large drawing then takes a few
// hundred page faults on its first touch instead of a fault every 4 KB.
// Null when the memory cannot be had. The pixels are not initialised.
QImage NewLargeImage(QSize size, QImage::Format format);
