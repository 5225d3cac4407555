#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>

// The first picture of an .ico or .cur file and the point that is the
// pointer's position in it.
struct CursorPicture {
    QImage image;
    QPoint hotSpot;
};

// The hot spot comes from the file's directory entry when the file says it is
// a cursor (whatever its name), else it is the picture's centre. Nothing when
// the file is missing or is no icon or cursor file.
std::optional<CursorPicture> ReadCursorFile(const QString &fileName);
