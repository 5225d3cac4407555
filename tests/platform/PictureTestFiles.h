#pragma once

#include "platform/GlmError.h"
#include "platform/Raster.h"

#include <QColor>
#include <QString>
#include <cctype>
#include <string>

// What the picture-file tests share: where their files lie, how a file name
// becomes a test name, and the message a reader fails with.

struct Pixel {
    int x;
    int y;
    QColor colour;
};

inline QString GoodFile(const std::string &name)
{
    return QStringLiteral(GLYPHMILL_TEST_DATA "/good/") + name.c_str();
}
inline QString BadFile(const std::string &name)
{
    return QStringLiteral(GLYPHMILL_TEST_DATA "/bad/") + name.c_str();
}

inline std::string TestName(const std::string &file)
{
    std::string name;
    for (char c : file)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

inline QColor ColourAt(const Bitmap24 &picture, int x, int y)
{
    const uchar *p = picture.constScanLine(y) + x * 3;
    return QColor(p[0], p[1], p[2]);
}

// The reader's error message, or nothing when the file loads.
template <typename Reader> QString ReadError(Reader read, const QString &path)
{
    try {
        read(path);
    } catch (const GlmError &error) {
        return error.message();
    }
    return {};
}
