#pragma once

// What the Visual Editor's window tests share: a program folder of their own
// and a stand-in for the Image Convertor page that hands the editor its
// options and takes them back.

#include "convert/ConvertOptions.h"
#include "convert/rImgInfo.h"
#include "convert/ui/TfrmConvertImg.h"
#include "platform/AppPath.h"
#include "platform/IniFile.h"
#include "platform/Raster.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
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

// What the Image Convertor page hands the editor: its options and the items
// of its font and size lists; it takes back what each re-creation hands.
struct FakeConvertorPage {
    FakeConvertorPage()
    {
        options.FontIndex = 0;
        options.FontSizeIndex = 7;
        options.LineHeightIndex = 7;
        for (int size = 1; size <= 14; ++size)
            fontSizes.append(QString::number(size));
    }

    ConvertOptions options;
    QStringList fontNames {"Courier New", "DejaVu Sans Mono", "Liberation Mono"};
    QStringList fontSizes;
    int handedBack = 0;
};

// A Visual Editor opened from the fake page.
class EditorOnPage : public TfrmConvertImg {
public:
    EditorOnPage(FakeConvertorPage &page, IniFile *ini) : TfrmConvertImg(nullptr, ini)
    {
        SetMainOptions(page.options, page.fontNames, page.fontSizes);
        connect(this, &TfrmConvertImg::MainOptionsChanged, this, [&page](const ConvertOptions &options) {
            page.options = options;
            ++page.handedBack;
        });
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

// Formats numbered 0 HTML, 1 Image, 2 RTF, 3 Text, so that test tables can
// hold them.
inline rImgInfo RecordFor(int outputFmt, const Bitmap24 &picture)
{
    rImgInfo info;
    info.OutputFmt = static_cast<OutputFormat>(outputFmt);
    info.Bitmap = &picture;
    info.FontName = QStringLiteral("Courier New");
    info.FontSize = 8;
    info.PageTitle = QStringLiteral("Fixture");
    info.Align = Alignment::Center;
    info.BGColor = 0x00FFFFFF;
    info.CharMode = TextMode::CustomText;
    info.CustomChar = QStringLiteral("ab");
    return info;
}
