#pragma once

#include <QFontDatabase>
#include <QString>

// Liberation Sans in its four styles, loaded from the project's font package
// by file so that the expected rows never depend on fontconfig's choice.
inline QString LiberationSans()
{
    static const QString family = [] {
        QString name;
        for (const char *style : {"Regular", "Bold", "Italic", "BoldItalic"}) {
            const int id = QFontDatabase::addApplicationFont(
                QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-%1.ttf").arg(style));
            if (id >= 0 && name.isEmpty())
                name = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        return name;
    }();
    return family;
}
