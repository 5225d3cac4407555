#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>

// The bytes of a cursor file (directory type 2) holding one 32-bit picture
// with its AND mask, the hot spot in the directory entry.
QByteArray CursorFileBytes(const QImage &picture, QPoint hotSpot);
