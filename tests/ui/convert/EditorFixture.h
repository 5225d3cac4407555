#pragma once

// What the Visual Editor's window tests share: a program folder of their own
// and a stand-in for the Image Convertor page with the five controls the
// editor copies its options from and back to.

#include "convert/rImgInfo.h"
#include "platform/AppPath.h"
#include "platform/IniFile.h"
#include "platform/Raster.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWidget>
#include <memory>
#include <unistd.h>

// WebEngine refuses to start as root with its sandbox on, and needs shared
// GL contexts set before the application object exists.
inline void PrepareWebEngine()
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

inline const QStringList &LineHeightItems()
{
    static const QStringList items {"+7", "+6", "+5", "+4", "+3", "+2", "+1", "Normal",
                                    "-1", "-2", "-3", "-4", "-5", "-6", "-7"};
    return items;
}

class FakeConvertorPage : public QWidget {
public:
    FakeConvertorPage()
    {
        fontName = add<QComboBox>("CBImgFontName");
        fontName->addItems({"Courier New", "DejaVu Sans Mono", "Liberation Mono"});
        fontSize = add<QComboBox>("CBImgFontSize");
        for (int size = 1; size <= 14; ++size)
            fontSize->addItem(QString::number(size));
        fontSize->setCurrentIndex(7);
        italic = add<QToolButton>("SBImgItalic");
        bold = add<QToolButton>("SBImgBold");
        italic->setCheckable(true);
        bold->setCheckable(true);
        lineHeight = add<QComboBox>("CBLineHeight");
        lineHeight->addItems(LineHeightItems());
        lineHeight->setCurrentIndex(7);
    }

    QComboBox *fontName;
    QComboBox *fontSize;
    QToolButton *italic;
    QToolButton *bold;
    QComboBox *lineHeight;

private:
    template <class T>
    T *add(const char *name)
    {
        auto *control = new T(this);
        control->setObjectName(QLatin1String(name));
        return control;
    }
};

// A program folder with the template and the Output folder, and its
// settings file.
class ProgramFolder {
public:
    ProgramFolder()
    {
        SetAppPathForTesting(dir.path());
        QFile::copy(QStringLiteral(GLYPHMILL_RESOURCES "/Template.html"), path("Template.html"));
        QDir(dir.path()).mkdir(QStringLiteral("Output"));
        ini = std::make_unique<IniFile>(path("ASCII.ini"));
    }
    ~ProgramFolder() { SetAppPathForTesting(QString()); }

    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    std::unique_ptr<IniFile> ini;
};

// Pixels given row by row as 0xRRGGBB.
inline Bitmap24 PictureOf(int width, int height, const QList<QRgb> &pixels)
{
    Bitmap24 picture = NewBitmap24(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixelColor(x, y, QColor(pixels.at(y * width + x)));
    return picture;
}

inline rImgInfo RecordFor(std::uint8_t outputFmt, const Bitmap24 &picture)
{
    rImgInfo info;
    info.OutputFmt = outputFmt;
    info.Bitmap = &picture;
    info.FontName = QStringLiteral("Courier New");
    info.FontSize = 8;
    info.PageTitle = QStringLiteral("Fixture");
    info.Align = 1;
    info.BGColor = 0x00FFFFFF;
    info.CharMode = 0;
    info.CustomChar = QStringLiteral("ab");
    return info;
}
