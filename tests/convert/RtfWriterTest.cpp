/*
 * Checks RTF output in three ways: by the bytes WriteRtf gives, by what the unrtf program reads
 * back from them, and by the QTextDocument and QFont made from an RtfDocument. Small pictures from
 * pictureOf go through BuildRtfOutput, which gives rows of text and coloured runs, and those go on
 * to WriteRtf or FillTextDocument. A second argument to WriteRtf sets how many rows are written in
 * one band, and the result must not depend on it. The tests that read back start unrtf as a
 * separate process and wait for it.
 */
#include "convert/RtfWriter.h"
#include "tests/convert/TestPictures.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {
// Each colour has its 200 in a channel of its own, so swapped channels show. In hex 200 is c8 and
// 10 is 0a, which makes A the #c80a0a that unrtf gives back.
constexpr QRgb A = qRgb(200, 10, 10);
constexpr QRgb B = qRgb(10, 200, 10);
constexpr QRgb C = qRgb(10, 10, 200);

// Pixels A B over B C. Each pixel takes two characters of the text, so four characters fill a row,
// and the B that ends the first row joins the B that begins the second in one run: three runs for
// four pixels.
RtfDocument twoByTwo(const QString &customText)
{
    rImgInfo info;
    info.OutputFmt = OutputFormat::Rtf;
    info.CustomChar = customText;
    info.FontName = "Liberation Mono";
    info.FontSize = 10;
    info.Bold = true;
    return BuildRtfOutput(pictureOf(2, 2, {A, B, B, C}), info, {});
}

// One row, one run: what the writer makes of the text.
QByteArray bodyOf(const QString &row)
{
    RtfDocument doc;
    doc.Rows = {row};
    // The one run starts at 0 and reaches two past the row's text, so no second colour change
    // falls inside the part cut out below.
    doc.Runs = {{0, static_cast<int>(row.size()) + 2, 0, 0}};
    const QByteArray rtf = WriteRtf(doc);
    const QByteArray start = "\\cf1 ";
    const qsizetype from = rtf.indexOf(start) + start.size();
    return rtf.mid(from, rtf.indexOf("\\par\n", from) - from);
}

struct ColoredText {
    QString color;
    QString text;
    bool operator==(const ColoredText &) const = default;
};

void PrintTo(const ColoredText &t, std::ostream *os)
{
    *os << t.color.toStdString() << " '" << t.text.toStdString() << "'";
}

QString decodeEntities(QString html)
{
    // Decimal entities only. Named ones, as for é, stay as they are, so expected texts further
    // down spell them out. Each number becomes one UTF-16 unit: 20013 gives 中, and a surrogate
    // pair written as two numbers joins up again.
    static const QRegularExpression number(QStringLiteral("&#(\\d+);"));
    QString out;
    qsizetype last = 0;
    for (const QRegularExpressionMatch &m : number.globalMatch(html)) {
        out += html.mid(last, m.capturedStart() - last) + QChar(char16_t(m.captured(1).toUInt()));
        last = m.capturedEnd();
    }
    return out + html.mid(last);
}

// The coloured pieces of text an independent RTF reader finds in the file.
std::vector<ColoredText> readBackWithUnrtf(const QByteArray &rtf, QString *html)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("art.rtf");
    QFile file(path);
    // EXPECT and not ASSERT, because ASSERT returns without a value and so compiles only in void
    // functions.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rtf);
    file.close();
    QProcess unrtf;
    unrtf.start("unrtf", {"--html", path});
    EXPECT_TRUE(unrtf.waitForFinished(30000)) << "unrtf is needed (scripts/setup.sh installs it)";
    *html = QString::fromUtf8(unrtf.readAllStandardOutput());
    // The lazy group ends at the first closing font tag, so neighbouring runs stay apart. The dot
    // must match line breaks, since a run that goes on past a row has a newline in it. A font tag
    // that carries only a face has no colour and is passed over.
    static const QRegularExpression font(QStringLiteral("<font color=\"(#[0-9a-f]{6})\">(.*?)</font>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    std::vector<ColoredText> pieces;
    for (const QRegularExpressionMatch &m : font.globalMatch(*html))
        pieces.push_back({m.captured(1), decodeEntities(m.captured(2))});
    return pieces;
}

TEST(WriteRtf, MatchesTheGoldenFile)
{
    QFile golden(GLYPHMILL_SOURCE_DIR "/tests/convert/data/two-by-two.rtf");
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(WriteRtf(twoByTwo(QString::fromUtf8("a{\\é"))).toStdString(), golden.readAll().toStdString());
}

TEST(WriteRtf, EscapesWhatRtfWouldReadAsMarkup)
{
    const struct {
        QString row;
        QByteArray rtf;
    } cases[] = {
        {"a{b}c", "a\\{b\\}c"},
        {"\\\\", "\\\\\\\\"},
        {QString::fromUtf8("é"), "\\u233?"},
        {QString::fromUtf8("éb{"), "\\u233?{}b\\{"},
        {QString::fromUtf8("é{"), "\\u233?\\{"},
        {QString::fromUtf8("中"), "\\u20013?"},
        {QString(QChar(0x7FFF)) + QChar(0x8000), "\\u32767?\\u-32768?"},
        {QString::fromUtf8("Ａ"), "\\u-223?"},
        {QString::fromUtf8("😀"), "\\u-10179?\\u-8704?"},
        {"\t", "\\tab "},
        {QString(QChar(0x01)), "\\'01"},
        {" ~", " ~"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bodyOf(c.row).toStdString(), c.rtf.toStdString()) << c.row.toStdString();
}

TEST(WriteRtf, NamesFontSizeAndStyle)
{
    RtfDocument doc = twoByTwo("ab");
    doc.FontName = "DejaVu Sans Mono";
    doc.FontSize = 7;
    doc.Bold = false;
    doc.Italic = true;
    const QByteArray rtf = WriteRtf(doc);
    EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fmodern\\fcharset0 DejaVu Sans Mono;}}"));
    // \fs counts half points, so size 7 gives \fs14. The line must end right after \i, so a bold
    // mark left over from twoByTwo would fail it.
    EXPECT_TRUE(rtf.contains("\n\\pard\\sb0\\sa0\\plain\\f0\\fs14\\i\n"));
}

TEST(WriteRtf, ColourTableHoldsEachUsedColourOnce)
{
    const QByteArray rtf = WriteRtf(twoByTwo("ab"));
    EXPECT_TRUE(rtf.contains("{\\colortbl ;\\red200\\green10\\blue10;\\red10\\green200\\blue10;"
                             "\\red10\\green10\\blue200;}"));
    EXPECT_EQ(rtf.count("\\cf"), 3);
    EXPECT_EQ(rtf.count("\\par\n"), 2);
}

TEST(WriteRtf, UnrtfReadsTheRunsColoursAndFont)
{
    QString html;
    const auto pieces = readBackWithUnrtf(WriteRtf(twoByTwo(QString::fromUtf8("a{\\中"))), &html);
    const std::vector<ColoredText> expected = {
        {"#c80a0a", "a{"},
        {"#0ac80a", QString::fromUtf8("\\中<br>\na{")},
        {"#0a0ac8", QString::fromUtf8("\\中<br>\n")},
    };
    EXPECT_EQ(pieces, expected) << html.toStdString();
    EXPECT_TRUE(html.contains("<font face=\"Liberation Mono\">")) << html.toStdString();
    EXPECT_TRUE(html.contains("<b>")) << html.toStdString();
    EXPECT_FALSE(html.contains("<i>")) << html.toStdString();
}

TEST(WriteRtf, UnrtfReadsOneColourPictureAsOneRun)
{
    rImgInfo info;
    info.CustomChar = QString::fromUtf8("Ａb");
    info.FontName = "Liberation Mono";
    info.FontSize = 8;
    QString html;
    const auto pieces = readBackWithUnrtf(WriteRtf(BuildRtfOutput(pictureOf(2, 2, {A, A, A, A}), info, {})), &html);
    const std::vector<ColoredText> expected = {
        {"#c80a0a", QString::fromUtf8("ＡbＡb<br>\nＡbＡb<br>\n")},
    };
    EXPECT_EQ(pieces, expected) << html.toStdString();
}

TEST(FillTextDocument, ShowsRowsAsParagraphsWithRunColoursInTheFont)
{
    QTextDocument text;
    // Another family than the Liberation Mono that twoByTwo puts in the document, so the test
    // shows that the font argument decides.
    QFont font("DejaVu Sans Mono", 9);
    font.setItalic(true);
    FillTextDocument(text, twoByTwo("abcd"), font);
    EXPECT_EQ(text.toPlainText(), "abcd\nabcd\n");
    const QColor expected[2][4] = {{A, A, B, B}, {B, B, C, C}};
    QTextBlock block = text.begin();
    // The text ends in a line break, so an empty third block follows the two rows and is left out.
    // Range starts count from the beginning of their block, which makes i the column.
    for (int row = 0; row < 2; ++row, block = block.next()) {
        for (const QTextLayout::FormatRange &range : block.textFormats()) {
            for (int i = range.start; i < range.start + range.length; ++i) {
                EXPECT_EQ(range.format.foreground().color(), expected[row][i]) << "row " << row << " char " << i;
                EXPECT_EQ(range.format.font().family(), "DejaVu Sans Mono");
                EXPECT_TRUE(range.format.font().italic());
            }
        }
    }
}

// "a😀b" on three pixels A, B, C: each pixel's two characters, whole, in
// its colour; the emoji is its two surrogates as \uN.
TEST(WriteRtf, CharactersBeyondUffffStayWholeInTheirRuns)
{
    rImgInfo info;
    info.OutputFmt = OutputFormat::Rtf;
    info.CustomChar = QString::fromUtf8("a😀b");
    info.FontSize = 10;
    const RtfDocument doc = BuildRtfOutput(pictureOf(3, 1, {A, B, C}), info, {});
    EXPECT_EQ(doc.Rows, QStringList({QString::fromUtf8("a😀ba😀b")}));
    EXPECT_EQ(doc.TextLength(), 8);
    const QByteArray rtf = WriteRtf(doc);
    EXPECT_TRUE(rtf.contains("\\cf1 a\\u-10179?\\u-8704?\\cf2 ba\\cf3 \\u-10179?\\u-8704?{}b\\par\n"))
        << rtf.toStdString();
    QTextDocument text;
    FillTextDocument(text, doc, QFont("DejaVu Sans Mono", 9));
    EXPECT_EQ(text.toPlainText(), QString::fromUtf8("a😀ba😀b\n"));
    // Every UTF-16 unit of the row coloured, each by its run.
    QList<QColor> colours(8);
    for (const QTextLayout::FormatRange &range : text.begin().textFormats()) {
        for (int i = range.start; i < range.start + range.length; ++i) {
            // The list has one entry for each of the row's 8 units, so a range that reaches past
            // the text must not write. A unit without a range keeps an invalid QColor and fails
            // the comparison.
            if (i < 8)
                colours[i] = range.format.foreground().color();
        }
    }
    EXPECT_EQ(colours, QList<QColor>({A, A, A, B, B, C, C, C}));
}

// A A / A B / B B in "é{a😀": run A crosses from the first row into the
// second, run B from the second into the third.
RtfDocument acrossRows()
{
    rImgInfo info;
    info.OutputFmt = OutputFormat::Rtf;
    info.CustomChar = QString::fromUtf8("é{a😀");
    info.FontSize = 10;
    return BuildRtfOutput(pictureOf(2, 3, {A, A, A, B, B, B}), info, {});
}

// What follows the character format, up to the document's closing brace.
QByteArray bodyOf(const QByteArray &rtf)
{
    // \fs20 is the 10 points of acrossRows with no style after it, so this overload suits plain
    // documents of that size. The last two bytes, the closing brace among them, are cut off.
    const QByteArray format = "\\pard\\sb0\\sa0\\plain\\f0\\fs20\n";
    const qsizetype from = rtf.indexOf(format) + format.size();
    return rtf.mid(from, rtf.size() - 2 - from);
}

// Each band of rows written apart from the others, then put one after
// another: a run's colour stands once, where its first character is, and a
// row begins with its \uN in any band.
TEST(WriteRtf, BandsOfRowsGiveTheBodyOfTheWhole)
{
    const QByteArray expected = "\\cf1 \\u233?\\{a\\u-10179?\\u-8704?\\par\n"
                                "\\u233?\\{\\cf2 a\\u-10179?\\u-8704?\\par\n"
                                "\\u233?\\{a\\u-10179?\\u-8704?\\par\n";
    // Of three rows, 2 leaves a last band of one row, 3 takes them all at once, and 0 must give
    // the same body. With 1 the third band starts inside run B and must not repeat its \cf2.
    for (const int bandRows : {1, 2, 3, 0})
        EXPECT_EQ(bodyOf(WriteRtf(acrossRows(), bandRows)).toStdString(), expected.toStdString()) << bandRows;
}

TEST(WriteRtf, UnrtfReadsRunsAcrossTheEdgesOfBands)
{
    QString html;
    const auto pieces = readBackWithUnrtf(WriteRtf(acrossRows(), 1), &html);
    const std::vector<ColoredText> expected = {
        {"#c80a0a", QString::fromUtf8("&eacute;{a😀<br>\n&eacute;{")},
        {"#0ac80a", QString::fromUtf8("a😀<br>\n&eacute;{a😀<br>\n")},
    };
    EXPECT_EQ(pieces, expected) << html.toStdString();
}

// Every pixel its own colour, in bands of one row and of two: one colour
// change a pixel, each colour once in the table, markup escaped at the
// bands' edges as anywhere.
TEST(WriteRtf, EveryPixelANewColourInBands)
{
    rImgInfo info;
    info.OutputFmt = OutputFormat::Rtf;
    // Five characters against six places a row, so the text runs on instead of starting afresh:
    // row one is }a\{b} and row two a\{b}a.
    info.CustomChar = "}a\\{b";
    info.FontSize = 10;
    Bitmap24 picture = NewBitmap24(3, 4);
    for (int i = 0; i < 12; ++i)
        picture.setPixel(i % 3, i / 3, qRgb(i, 100 + i, 200 - i));
    const RtfDocument doc = BuildRtfOutput(picture, info, {});
    for (const int bandRows : {1, 2}) {
        const QByteArray rtf = WriteRtf(doc, bandRows);
        EXPECT_EQ(rtf.count("\\cf"), 12) << bandRows;
        EXPECT_EQ(rtf.count("\\red"), 12) << bandRows;
        EXPECT_TRUE(rtf.contains("\\cf1 \\}a\\cf2 \\\\\\{\\cf3 b\\}\\par\n\\cf4 a\\\\\\cf5 \\{b\\cf6 \\}a\\par\n"))
            << bandRows << ": " << rtf.toStdString();
    }
}

TEST(RtfDocumentFont, CarriesNameSizeAndStyle)
{
    RtfDocument doc;
    doc.FontName = "Liberation Mono";
    doc.FontSize = 12;
    doc.Bold = true;
    const QFont font = RtfDocumentFont(doc);
    EXPECT_EQ(font.family(), "Liberation Mono");
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
}
} // namespace
