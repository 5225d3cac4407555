// One whole job from the command line, as the peers do theirs: read a
// picture, build one output through the program's own code and write it.
//   glyphmill_job html|text|rtf|bmp <picture> <output file>
// A benchmark tool, not part of the program.
#include "convert/CharStream.h"
#include "convert/HtmlPage.h"
#include "convert/ImageOutput.h"
#include "convert/OutputFile.h"
#include "convert/RtfDocument.h"
#include "convert/SaveOutput.h"
#include "convert/SourceBitmap.h"
#include "convert/TextOutput.h"
#include "platform/AppPath.h"
#include "platform/GlmError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {
rImgInfo jobInfo(OutputFormat format)
{
    rImgInfo info;
    info.OutputFmt = format;
    info.FontName = QStringLiteral("Courier New");
    info.FontSize = 9;
    info.BGColor = 0xFFFFFF;
    info.CharMode = TextMode::RandomChar;
    LoadCharSet(info);
    return info;
}

// The page is written where the program writes it, in "Output" beside the
// template, then moved to the name asked for. That folder is made once,
// beside the target, as the program's own stands ready before a job.
void htmlJob(const Bitmap24 &picture, const QString &target)
{
    const QString folder = QFileInfo(target).absolutePath() + QStringLiteral("/glyphmill-job");
    SetAppPathForTesting(folder);
    const std::filesystem::path templateFile = QFile::encodeName(AppPath()).toStdString() + "Template.html";
    if (!std::filesystem::exists(templateFile)) {
        QDir().mkpath(AppPath() + QStringLiteral("Output"));
        // A plain copy: QFile::copy syncs the new file to disk, which the
        // program never does with its own template.
        std::filesystem::copy_file(GLYPHMILL_RESOURCES "/Template.html", templateFile);
    }
    const QString page = BuildHtmlOutput(picture, jobInfo(OutputFormat::Html), {});
    QFile::remove(target);
    QFile::rename(page, target);
}

void textJob(Bitmap24 &picture, const QString &target)
{
    rImgInfo info = jobInfo(OutputFormat::Text);
    WriteOutputFile(target, [&](ChunkedOutput &out) { WriteTextOutput(out, picture, info, 1, {}); });
}

void rtfJob(const Bitmap24 &picture, const QString &target)
{
    SaveRtfFile(BuildRtfOutput(picture, jobInfo(OutputFormat::Rtf), {}), target);
}

void bmpJob(const Bitmap24 &picture, const QString &target)
{
    const rImgInfo info = jobInfo(OutputFormat::Image);
    DrawingCanvas canvas;
    QFont richEdit;
    SetOutputFont(canvas, richEdit, info);
    // As the program saves the picture page: its 32-bit drawing as drawn.
    SavePictureOutput(DrawImageOutput(canvas, picture, info, {}), target, 3);
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s html|text|rtf|bmp <picture> <output file>\n", argv[0]);
        return 2;
    }
    const QByteArray kind = argv[1];
    // Only the outputs that measure or draw text need the font machinery.
    std::unique_ptr<QGuiApplication> app;
    if (kind == "rtf" || kind == "bmp") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    const QString target = QFile::decodeName(argv[3]);
    try {
        Bitmap24 picture = LoadSourceBitmap(QFile::decodeName(argv[2]));
        if (kind == "html")
            htmlJob(picture, target);
        else if (kind == "text")
            textJob(picture, target);
        else if (kind == "rtf")
            rtfJob(picture, target);
        else if (kind == "bmp")
            bmpJob(picture, target.endsWith(QStringLiteral(".bmp")) ? target.chopped(4) : target);
        else
            throw GlmError(QStringLiteral("unknown output ") + QString::fromLatin1(kind));
    } catch (const GlmError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
