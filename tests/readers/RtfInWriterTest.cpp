// The saved RTF document opened in LibreOffice Writer (converted to PDF,
// read back with pdftotext): every picture row on one line of its own.
#include "convert/RtfDocument.h"
#include "convert/SaveOutput.h"
#include "tests/readers/ReaderProcess.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct WriterCase {
    const char *name;
    int width;
    int height;
    const char *font;
    int size;
    bool bold;
    bool italic;
    const char *text;
};

// A picture of bands of colour, so the document has runs of several sizes.
Bitmap24 bands(int width, int height)
{
    Bitmap24 picture = NewBitmap24(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x / 7) * 40 % 256, (y * 50) % 256, (x * 3) % 256));
    }
    return picture;
}

// Row y of the custom text repeated, made here from the text alone.
QString expectedRow(const QString &text, int width, int y)
{
    QString row;
    for (qsizetype i = qsizetype(2) * width * y; row.size() < 2 * width; ++i)
        row += text[i % text.size()];
    return row;
}

struct PdfResult {
    QStringList lines;
    int pages = 0;
    double pageWidth = 0;
};

// Writer converts every file in one run, with a profile of its own.
std::vector<PdfResult> openInWriter(const QTemporaryDir &dir, const QStringList &files)
{
    QStringList arguments {"-env:UserInstallation=file://" + dir.filePath("profile"),
                           "--headless",
                           "--convert-to",
                           "pdf",
                           "--outdir",
                           dir.path()};
    RunReader("soffice", arguments + files, 180000);
    std::vector<PdfResult> results;
    for (const QString &file : files) {
        const QString pdf = dir.filePath(QFileInfo(file).completeBaseName() + ".pdf");
        PdfResult result;
        const QString text = QString::fromUtf8(RunReader("pdftotext", {"-layout", pdf, "-"}));
        for (const QString &line : text.split(QRegularExpression("[\n\f]"))) {
            if (!line.trimmed().isEmpty())
                result.lines.append(line.trimmed());
        }
        const QString info = QString::fromUtf8(RunReader("pdfinfo", {pdf}));
        result.pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
        result.pageWidth = QRegularExpression("Page size:\\s+([0-9.]+) x").match(info).captured(1).toDouble();
        results.push_back(result);
    }
    return results;
}

const WriterCase kFitting[] = {
    // The sample picture's width at 9 points, the size Letter breaks into four.
    {"sample9", 160, 6, "Courier New", 9, false, false, "0123456789"},
    {"bold14", 150, 4, "DejaVu Sans Mono", 14, true, true, "Glyph mill#"},
    {"mono12", 120, 8, "Liberation Mono", 12, false, false, "abcdefghijklm"},
};

// Wider than any page Writer lays out at this size: the page is the widest
// one, and the rows wrap with nothing lost.
const WriterCase kTooWide = {"wide", 400, 3, "Liberation Mono", 9, false, false, "0123456789"};

TEST(RtfInWriter, EachRowStaysOnOneLineOnOnePage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files;
    for (const WriterCase &c : kFitting) {
        rImgInfo info;
        info.OutputFmt = OutputFormat::Rtf;
        info.CustomChar = c.text;
        info.FontName = c.font;
        info.FontSize = c.size;
        info.Bold = c.bold;
        info.Italic = c.italic;
        files << dir.filePath(QString(c.name) + ".rtf");
        SaveRtfFile(BuildRtfOutput(bands(c.width, c.height), info, {}), files.last());
    }
    {
        rImgInfo info;
        info.CustomChar = kTooWide.text;
        info.FontName = kTooWide.font;
        info.FontSize = kTooWide.size;
        files << dir.filePath(QString(kTooWide.name) + ".rtf");
        SaveRtfFile(BuildRtfOutput(bands(kTooWide.width, kTooWide.height), info, {}), files.last());
    }
    const std::vector<PdfResult> results = openInWriter(dir, files);
    ASSERT_EQ(results.size(), std::size(kFitting) + 1);

    for (std::size_t i = 0; i < std::size(kFitting); ++i) {
        const WriterCase &c = kFitting[i];
        QStringList expected;
        for (int y = 0; y < c.height; ++y)
            expected << expectedRow(c.text, c.width, y).trimmed();
        EXPECT_EQ(results[i].lines.join('\n').toStdString(), expected.join('\n').toStdString()) << c.name;
        EXPECT_EQ(results[i].pages, 1) << c.name;
    }

    const PdfResult &wide = results.back();
    EXPECT_NEAR(wide.pageWidth, 64800 / 20.0, 1.0);
    QString joined;
    for (int y = 0; y < kTooWide.height; ++y)
        joined += expectedRow(kTooWide.text, kTooWide.width, y);
    EXPECT_EQ(wide.lines.join(QString()).toStdString(), joined.toStdString());
    EXPECT_GT(wide.lines.size(), kTooWide.height);
}
} // namespace
