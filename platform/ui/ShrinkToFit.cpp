#include "platform/ui/ShrinkToFit.h"

#include <QImage>
#include <QSize>

QPixmap ShrinkToFit(const QImage &picture, QSize area)
{
    if (picture.width() <= area.width() && picture.height() <= area.height())
        return QPixmap::fromImage(picture);
    // Pixels are first picked down to four times the area, in the picture's
    // own format, and only that is smoothed: a large picture is never
    // converted whole.
    const QSize fitted = picture.size().scaled(area, Qt::KeepAspectRatio);
    const QImage picked =
        picture.scaled((fitted * 4).boundedTo(picture.size()), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return QPixmap::fromImage(picked.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
