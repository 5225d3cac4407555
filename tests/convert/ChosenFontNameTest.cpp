// The name of the font chosen in the Image Convertor's list, as the page, the
// RTF file and the picture output carry it, against what fontconfig gives a
// reader for that name (Chromium and Writer ask fontconfig on Linux).
#include "convert/HtmlPage.h"
#include "convert/ImageOutput.h"
#include "convert/RtfDocument.h"
#include "convert/RtfWriter.h"
#include "platform/FontLists.h"
#include "tests/convert/TestPictures.h"
#include "tests/platform/FontconfigTools.h"

#include <QFile>
#include <QFontInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
rImgInfo optionsWithFont(const QString &fontName)
{
    rImgInfo info;
    info.FontName = fontName;
    info.FontSize = 9;
    info.CustomChar = "ab";
    return info;
}

QString pageFontFamily(const rImgInfo &info)
{
    const QStringList lines = ReadTemplateLines(GLYPHMILL_SOURCE_DIR "/resources/Template.html");
    const QString page = QString::fromUtf8(BuildHtmlPage(pictureOf(1, 1, {qRgb(9, 9, 9)}), info, lines, {}));
    static const QRegularExpression family(QStringLiteral("font-family: \"([^\"]*)\""));
    return family.match(page).captured(1);
}

// The font name unrtf reads from the file's font table.
QString rtfFontFace(const rImgInfo &info)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("art.rtf"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WriteRtf(BuildRtfOutput(pictureOf(1, 1, {qRgb(9, 9, 9)}), info, {})));
    file.close();
    QProcess unrtf;
    unrtf.start("unrtf", {"--html", file.fileName()});
    EXPECT_TRUE(unrtf.waitForFinished(30000)) << "unrtf is needed (scripts/setup.sh installs it)";
    const QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
    static const QRegularExpression face(QStringLiteral("<font face=\"([^\"]*)\">"));
    return face.match(html).captured(1);
}

// The family Qt draws a font in. Qt tells a family that several foundries
// make as "Family [Foundry]"; fontconfig knows it as Family.
QString drawnFamily(const QFont &font)
{
    static const QRegularExpression foundry(QStringLiteral(" \\[[^\\]]*\\]$"));
    return QFontInfo(font).family().remove(foundry);
}

TEST(ChosenFontName, ReadersFindTheFaceThePictureOutputDraws)
{
    const QStringList fonts = GetFixedPitchFonts();
    ASSERT_TRUE(fonts.contains("Liberation Mono"));
    for (const QString &name : fonts) {
        if (name == "Default")
            continue;
        const rImgInfo info = optionsWithFont(name);
        DrawingCanvas canvas;
        ApplyCanvasFont(canvas, info);
        const QString drawn = drawnFamily(canvas.Font);
        const QStringList files = FilesOfFamily(drawn);
        ASSERT_FALSE(files.isEmpty()) << name.toStdString() << " draws " << drawn.toStdString();

        const QString inPage = pageFontFamily(info);
        const QString inRtf = rtfFontFace(info);
        EXPECT_TRUE(files.contains(MatchedFile(inPage)))
            << name.toStdString() << ": the page names " << inPage.toStdString() << ", found as "
            << MatchedFile(inPage).toStdString() << "; the picture draws " << drawn.toStdString();
        EXPECT_TRUE(files.contains(MatchedFile(inRtf)))
            << name.toStdString() << ": the RTF names " << inRtf.toStdString() << ", found as "
            << MatchedFile(inRtf).toStdString() << "; the picture draws " << drawn.toStdString();
    }
}
} // namespace
