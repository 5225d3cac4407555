/*
 * Converts an image to a pixmap, scaling it only when it exceeds the area: 320 x 160 in 160 x 160
 * gives 160 x 80.
 */
#include "platform/ui/ShrinkToFit.h"

#include <QImage>
#include <QSize>

QPixmap ShrinkToFit(const QImage &picture, QSize area)
{
    QPixmap pixmap = QPixmap::fromImage(picture);
    if (pixmap.width() > area.width() || pixmap.height() > area.height())
        pixmap = pixmap.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pixmap;
}
