/*
 * Holds the HTML page maker to its rules, from the filled template header through colour runs and
 * rows to the page file on disk. Small pictures are compared with literal strings or a golden
 * page. Larger ones are compared with rowsByTextRules, a slow reference that builds the rows pixel
 * by pixel from the colour text functions. The tests that write files point the application path
 * at a temporary folder, which must hold the template and an Output folder before BuildHtmlOutput
 * runs.
 */
#include "convert/HtmlPage.h"
#include "convert/CharStream.h"
#include "convert/ColorText.h"
#include "convert/HtmlColor.h"
#include "convert/HtmlRows.h"
#include "platform/AppPath.h"
#include "platform/GlmError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {
const QString kData = QStringLiteral(GLYPHMILL_SOURCE_DIR "/tests/convert/data/");

QByteArray fileBytes(const QString &fileName)
{
    QFile file(fileName);
    // The marker keeps a file that cannot be opened from passing for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeBytes(const QString &fileName, const QByteArray &bytes)
{
    // The file is closed when this object goes out of scope, so the bytes are written out before
    // the caller reads them back.
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Gives an empty string when the action throws nothing. Exceptions other than GlmError pass
// through and fail the test.
QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const GlmError &error) {
        return error.message();
    }
    return {};
}

// Pixels given as 0xRRGGBB, row by row.
Bitmap24 picture(int width, const std::vector<std::uint32_t> &pixels)
{
    // Six pixels at width 3 make 2 rows. Width 0 is caught first, as it would divide by zero.
    const int height = width == 0 ? 0 : int(pixels.size()) / width;
    Bitmap24 image = NewBitmap24(width, height);
    for (int i = 0; i < int(pixels.size()); ++i)
        image.setPixelColor(i % width, i / width, QColor::fromRgb(pixels[i]));
    return image;
}

// The golden page was made from these values, so changing one breaks the tests that compare with
// it. The background is stored as blue, green, red: 0x563412 appears in the header as #123456. A
// line height of -2 appears as 80%.
rImgInfo fixtureInfo()
{
    rImgInfo info;
    info.FontName = "Courier New";
    info.FontSize = 9;
    info.Italic = true;
    info.LineHeight = -2;
    info.PageTitle = "Cat & <Dog>";
    info.Align = Alignment::Center;
    info.BGColor = 0x563412;
    info.CustomChar = "<b>&";
    return info;
}

// The rows as the text rules make them, pixel by pixel, each pixel taking
// the next two characters (code points) of the stream.
QByteArray rowsByTextRules(const Bitmap24 &image, const QString &stream)
{
    // Counting in code points keeps a character beyond U+FFFF whole; in the QString it takes two
    // units, and a cut by units could split it.
    const QList<uint> characters = stream.toUcs4();
    QByteArray rows;
    // Declared outside both loops, so a run goes on across a row's end. It is empty only before
    // the first pixel, which makes the first run open without closing another.
    QString lastColor;
    // Moves on by two for each pixel and is not reset between rows. The stream must therefore hold
    // at least 2 * width * height code points, or the read below runs past its end.
    qsizetype position = 0;
    for (int y = 0; y < image.height(); ++y) {
        QString line;
        for (int x = 0; x < image.width(); ++x, position += 2) {
            const QString color = ColorTextToHtml(ColorToString(QColorToColor(image.pixelColor(x, y))));
            line += MakeColorRun(color,
                                 QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.data()) + position, 2),
                                 lastColor);
            lastColor = color;
        }
        rows += line.toUtf8() + "\r\n";
    }
    return rows;
}

// Text repeated to exactly count code points.
QString repeatedCharacters(const QString &text, qsizetype count)
{
    // The text must not be empty, as its length is the divisor below. Repeating by code points
    // means the cut at count cannot split a character.
    const QList<uint> characters = text.toUcs4();
    QList<char32_t> stream;
    for (qsizetype i = 0; i < count; ++i)
        stream.append(characters[i % characters.size()]);
    return QString::fromUcs4(stream.data(), stream.size());
}

TEST(FillHtmlTemplate, ReplacesEveryPlaceholderInAnyCase)
{
    rImgInfo info = fixtureInfo();
    info.Bold = true;
    // The lines are joined with nothing between them, so the bars in the result come from the
    // lines themselves. The font size is asked for twice to show that repeated placeholders are
    // all replaced.
    const QStringList lines {"GLMFontName|GLMFONTSIZE|glmlineheight|", "GlmFontItalic|GLMFontBold|",
                             "GLMTitle|GLMAlign|GLMBGColor|GLMFontSize", ""};
    EXPECT_EQ(FillHtmlTemplate(lines, info), "Courier New|9|80%|Italic|Bold|Cat & <Dog>|Center|#123456|9");
}

TEST(FillHtmlTemplate, EncodesEachOption)
{
    // The line height becomes 100 plus ten times the value in percent, so -7 gives 30% and 7 gives
    // 170%. The last background has bits set above its 24 colour bits: it is written as #FFFFFF
    // and not by the name White.
    const struct {
        std::int32_t lineHeight;
        bool italic;
        bool bold;
        Alignment align;
        TColor background;
        const char *header;
    } cases[] = {
        {0, false, false, Alignment::Left, 0xFFFFFF, "[100%][][][Left][White]"},
        {-7, true, false, Alignment::Center, 0x000080, "[30%][Italic][][Center][Maroon]"},
        {7, false, true, Alignment::Right, 0x1FFFFFFF, "[170%][][Bold][Right][#FFFFFF]"},
    };
    for (const auto &c : cases) {
        rImgInfo info;
        info.LineHeight = c.lineHeight;
        info.Italic = c.italic;
        info.Bold = c.bold;
        info.Align = c.align;
        info.BGColor = c.background;
        EXPECT_EQ(FillHtmlTemplate({"[GLMLineHeight][GLMFontItalic][GLMFontBold][GLMAlign][GLMBGColor]"}, info),
                  QString::fromLatin1(c.header));
    }
}

// Placeholders are replaced one kind after another, so an inserted value is itself searched for
// the kinds still to come. GLMFontName becomes glmtitle, which becomes the whole title, whose
// glmalign then becomes Right. GLMTitle and GLMFontSize inside the title stay, because their turn
// has passed. Reordering the replacements would change this result.
TEST(FillHtmlTemplate, ValuesMeetOnlyLaterPlaceholders)
{
    rImgInfo info;
    info.Align = Alignment::Right;
    info.FontSize = 12;
    info.PageTitle = "glmalign GLMTitle GLMFontSize";
    info.FontName = "glmtitle";
    EXPECT_EQ(FillHtmlTemplate({"GLMFontName"}, info), "Right GLMTitle GLMFontSize");
    EXPECT_EQ(FillHtmlTemplate({"GLMTitle"}, info), "Right GLMTitle GLMFontSize");
}

TEST(ReadTemplateLines, EveryLineBreakStyleGivesTheSameHeader)
{
    const QByteArray crlf = fileBytes(kData + "template-crlf.html");
    QTemporaryDir dir;
    const rImgInfo info = fixtureInfo();
    const QString expected = FillHtmlTemplate(ReadTemplateLines(kData + "template-crlf.html"), info);
    EXPECT_FALSE(expected.contains(u'\r'));
    EXPECT_FALSE(expected.contains(u'\n'));
    for (const QByteArray eol : {"\n", "\r"}) {
        // replace works in place, so each pass takes a fresh copy of the original bytes; otherwise
        // the second pass would find no CRLF left to replace.
        writeBytes(dir.filePath("t.html"), QByteArray(crlf).replace("\r\n", eol));
        EXPECT_EQ(FillHtmlTemplate(ReadTemplateLines(dir.filePath("t.html")), info), expected)
            << eol.toHex().constData();
    }
}

TEST(MakeColorRun, OpensChangesOrContinuesTheRun)
{
    EXPECT_EQ(MakeColorRun("White", u"ab", ""), "<Font Color=White>ab");
    EXPECT_EQ(MakeColorRun("#4080FF", u"ab", "White"), "</font><Font Color=#4080FF>ab");
    // Colours are compared as text with regard to case, so a different spelling of the same colour
    // starts a new run.
    EXPECT_EQ(MakeColorRun("white", u"ab", "White"), "</font><Font Color=white>ab");
    EXPECT_EQ(MakeColorRun("White", u"ab", "White"), "ab");
}

// HTML 4's sixteen colour names, with their values as blue, green, red.
TEST(HtmlColorName, NamesTheSixteenHtmlColoursOnly)
{
    const struct {
        TColor rgb;
        const char *name;
    } cases[] = {
        {0x000000, "Black"},  {0x000080, "Maroon"},  {0x008000, "Green"}, {0x008080, "Olive"},
        {0x800000, "Navy"},   {0x800080, "Purple"},  {0x808000, "Teal"},  {0x808080, "Gray"},
        {0xC0C0C0, "Silver"}, {0x0000FF, "Red"},     {0x00FF00, "Lime"},  {0x00FFFF, "Yellow"},
        {0xFF0000, "Blue"},   {0xFF00FF, "Fuchsia"}, {0xFFFF00, "Aqua"},  {0xFFFFFF, "White"},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(HtmlColorName(c.rgb), c.name) << std::hex << c.rgb;
    // None of these may get a name. 0xFFFFFE misses white by one, and 0x1000000 is black in its
    // low 24 bits only, which shows that the whole value has to match.
    for (const TColor other : {0xC0DCC0u, 0xF0CAA6u, 0x0000C0u, 0xFFFFFEu, 0x1000000u, 0xFF000005u})
        EXPECT_EQ(HtmlColorName(other), nullptr) << std::hex << other;
}

TEST(WriteHtmlColor, MatchesTheColourTextRules)
{
    std::vector<TColor> values {0x000000, 0xFFFFFF, 0xC0DCC0, 0xF0CAA6, 0xF0FBFF, 0xA4A0A0, 0xF1FBFF};
    // Steps by 246724, which spreads 68 values over the 24-bit range.
    for (TColor v = 0; v <= 0xFFFFFF; v += 0x0F0F0F / 4 + 1)
        values.push_back(v);
    // The 64 mixes of these levels include all sixteen named colours and 48 without a name.
    for (TColor r : {0x00, 0x80, 0xC0, 0xFF})
        for (TColor g : {0x00, 0x80, 0xC0, 0xFF})
            for (TColor b : {0x00, 0x80, 0xC0, 0xFF})
                values.push_back(r | g << 8 | b << 16);
    for (const TColor v : values) {
        char buffer[kHtmlColorMaxBytes];
        // The text is read by the length returned, so the writer need not end it with a zero.
        const qsizetype length = WriteHtmlColor(buffer, v);
        EXPECT_EQ(QString::fromLatin1(buffer, length), ColorTextToHtml(ColorToString(v))) << std::hex << v;
    }
}

TEST(BuildHtmlPage, SmallPictureMatchesTheGoldenPage)
{
    // Red, red, white over white, 0x123456, red. The second row starts in the colour the first
    // ended in, so its run continues over the line break. The callback is expected once a row,
    // hence 2 steps.
    const Bitmap24 image = picture(3, {0xFF0000, 0xFF0000, 0xFFFFFF, 0xFFFFFF, 0x123456, 0xFF0000});
    int steps = 0;
    const QByteArray page =
        BuildHtmlPage(image, fixtureInfo(), ReadTemplateLines(kData + "template-crlf.html"), [&] { ++steps; });
    EXPECT_EQ(page, fileBytes(kData + "page-3x2.html"));
    EXPECT_EQ(steps, 2);
}

TEST(BuildHtmlPage, OneColourWritesOneTagForTheWholePage)
{
    rImgInfo info;
    info.CustomChar = "ab";
    // Six pixels at width 2 make three rows of four characters. The page ends with two closing
    // Font tags: one for the run still open after the last row, one for the Font the template
    // leaves open. An empty callback is allowed.
    const QByteArray page = BuildHtmlPage(picture(2, std::vector<std::uint32_t>(6, 0x4080FF)), info, {"<h>"}, {});
    EXPECT_EQ(page, "<h>\r\n<Font Color=#4080FF>abab\r\nabab\r\nabab\r\n</Font></Font></pre></div></body></html>\r\n");
}

TEST(BuildHtmlPage, CharactersBeyondUffffStayWhole)
{
    rImgInfo info;
    info.CustomChar = QString::fromUtf8("a😀b");
    // The stream is a, 😀, b, a, 😀, b, taken two at a time: the first pixel gets a😀, the second ba,
    // the third 😀b in red.
    const QByteArray page = BuildHtmlPage(picture(3, {0x000000, 0x000000, 0xFF0000}), info, {"<h>"}, {});
    // The literals are split after each last byte because a hex escape takes in all hex digits
    // that follow it: \x80 directly before "ba" or "b" would be read as one longer number.
    EXPECT_EQ(page,
              "<h>\r\n<Font Color=Black>a\xF0\x9F\x98\x80"
              "ba</font><Font Color=Red>\xF0\x9F\x98\x80"
              "b\r\n"
              "</Font></Font></pre></div></body></html>\r\n");
    // A text of one character is repeated within the pair, so the pixel gets it twice.
    info.CustomChar = QString::fromUtf8("😀");
    EXPECT_EQ(BuildHtmlPage(picture(1, {0x000000}), info, {""}, {}),
              "\r\n<Font Color=Black>\xF0\x9F\x98\x80\xF0\x9F\x98\x80\r\n</Font></Font></pre></div></body></html>\r\n");
}

TEST(BuildHtmlPage, EmptyPictureHoldsHeaderAndClosingLine)
{
    rImgInfo info;
    info.CustomChar = "ab";
    EXPECT_EQ(BuildHtmlPage(Bitmap24(), info, {"<h>"}, {}), "<h>\r\n</Font></Font></pre></div></body></html>\r\n");
}

TEST(BuildHtmlPage, RandomCharactersNeverOpenATag)
{
    rImgInfo info;
    info.CharMode = TextMode::RandomChar;
    info.CustomChar = "<><>";
    // The character set holds nothing but angle brackets, and each one comes out as x. Four pixels
    // a row at two characters each give eight.
    const QByteArray page = BuildHtmlPage(picture(4, std::vector<std::uint32_t>(8, 0)), info, {""}, {});
    EXPECT_EQ(page, "\r\n<Font Color=Black>xxxxxxxx\r\nxxxxxxxx\r\n</Font></Font></pre></div></body></html>\r\n");
}

// The byte writer must give exactly what the text rules give, for every
// kind of character the custom text may hold.
TEST(AppendHtmlRows, MatchesTheTextRulesOnAColourfulPicture)
{
    // A fixed seed gives the same sequence with every standard library, so a failure can be
    // repeated.
    std::mt19937 random(7);
    const std::uint32_t palette[] = {0xFF0000, 0xFFFFFF, 0x000000, 0xC0DCC0, 0x123456, 0x808080};
    std::vector<std::uint32_t> pixels(37 * 11);
    // About a third of the pixels take a random colour. The rest come from six, which makes equal
    // neighbours, and so continued runs, likely.
    for (auto &p : pixels)
        p = random() % 3 == 0 ? random() & 0xFFFFFF : palette[random() % 6];
    const Bitmap24 image = picture(37, pixels);
    // The texts cover one, two, three and four byte characters in UTF-8, mixed and alone, and the
    // ampersand.
    for (const QString &text :
         {QString("Glyph & mill"), QString::fromUtf8("Äü€ñ中"), QString::fromUtf8("a😀b"), QString::fromUtf8("😀")}) {
        const QString stream = repeatedCharacters(text, 37 * 11 * 2);
        QByteArray rows;
        AppendHtmlRows(rows, image, stream, {});
        EXPECT_EQ(rows, rowsByTextRules(image, stream)) << text.toStdString();
    }
}

// A wide picture is written in bands of rows made at the same time; each
// band must go on in the colour the row before it ended in.
TEST(AppendHtmlRows, BandsOfAWidePictureMatchTheTextRules)
{
    std::mt19937 random(11);
    const int width = 1000;
    const int height = 47;
    std::vector<std::uint32_t> pixels(std::size_t(width) * height);
    // Apart from about one random pixel in 40, the colour changes every 300 pixels regardless of
    // rows. Pixels 900 to 1199 share one, so that block crosses the end of row 0.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = random() % 40 == 0 ? random() & 0xFFFFFF : (i / 300) * 0x010203;
    // Some rows end in the colour the next one starts with, some do not.
    for (int y = 1; y < height; y += 2)
        pixels[std::size_t(y) * width] = pixels[std::size_t(y) * width - 1];
    const Bitmap24 image = picture(width, pixels);
    const QString stream = repeatedCharacters(QString::fromUtf8("Glyph😀mill"), qsizetype(width) * height * 2);
    QByteArray rows;
    AppendHtmlRows(rows, image, stream, {});
    EXPECT_EQ(rows, rowsByTextRules(image, stream));
}

// Random characters are drawn band by band: every band draws its own.
TEST(BuildHtmlPage, RandomRowsDifferFromBandToBand)
{
    rImgInfo info;
    info.CharMode = TextMode::RandomChar;
    // Has to run before the page is built, and the check below looks up each written character in
    // info.CustomChar.
    LoadCharSet(info);
    const Bitmap24 image = picture(1000, std::vector<std::uint32_t>(1000 * 60, 0x123456));
    const QByteArray page = BuildHtmlPage(image, info, {""}, {});
    QList<QByteArray> rows = page.split('\n');
    ASSERT_EQ(rows.size(), 63); // the empty header, the rows, the closing line, nothing
    // One colour means one tag, at the start of the first row. Cutting through its closing bracket
    // leaves the bare 2000 characters that the other rows have.
    rows[1] = rows[1].mid(rows[1].indexOf('>') + 1);
    QSet<QByteArray> distinct;
    for (int y = 0; y < 60; ++y) {
        // Splitting at the newline leaves the carriage return at the row's end.
        const QByteArray row = rows[y + 1].chopped(1);
        ASSERT_EQ(row.size(), 2000) << "row " << y;
        for (const char c : row)
            ASSERT_TRUE(info.CustomChar.contains(QChar(c)) && c != '<' && c != '>') << "row " << y;
        distinct.insert(row);
    }
    // The set drops duplicates, so bands that drew the same characters would bring the count below
    // 60.
    EXPECT_EQ(distinct.size(), 60);
}

// The template the program ships: every placeholder used, none left over,
// and html, body, div, pre and Font open at its end, Font innermost.
TEST(TemplateFile, UsesEveryPlaceholderAndLeavesTheRowsInsideThePre)
{
    const QStringList lines = ReadTemplateLines(GLYPHMILL_SOURCE_DIR "/resources/Template.html");
    const QString text = lines.join(QString());
    for (const char *placeholder : {"GLMFontName", "GLMFontSize", "GLMLineHeight", "GLMFontItalic", "GLMFontBold",
                                    "GLMTitle", "GLMAlign", "GLMBGColor"})
        EXPECT_TRUE(text.contains(QLatin1String(placeholder))) << placeholder;

    rImgInfo info = fixtureInfo();
    // The fixture's own title contains <Dog>, which the tag scan below would take for an element
    // that is never closed.
    info.PageTitle = "Title";
    const QString header = FillHtmlTemplate(lines, info);
    EXPECT_FALSE(header.contains("GLM", Qt::CaseInsensitive));
    EXPECT_TRUE(header.contains("<meta charset=\"utf-8\">"));

    QStringList open;
    // The first group is the slash of a closing tag, the second the name. A declaration starting
    // with an exclamation mark does not match.
    const QRegularExpression tag("<(/?)([A-Za-z]+)[^>]*>");
    for (auto it = tag.globalMatch(header); it.hasNext();) {
        const auto match = it.next();
        const QString name = match.captured(2).toLower();
        // meta has no closing tag and would stay on the stack.
        if (name == "meta")
            continue;
        // Only a closing tag that matches the innermost open element removes it. With wrong
        // nesting an element stays in the list and shows in the comparison below.
        if (match.captured(1).isEmpty())
            open.append(name);
        else if (!open.isEmpty() && open.last() == name)
            open.removeLast();
    }
    EXPECT_EQ(open.join(' ').toStdString(), "html body div pre font");
}

class BuildHtmlOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application path is set first because the template and the Output folder are placed
        // by it.
        SetAppPathForTesting(mDir.path());
        ASSERT_TRUE(QFile::copy(kData + "template-crlf.html", AppPath() + "Template.html"));
        ASSERT_TRUE(QDir().mkdir(AppPath() + "Output"));
    }
    void TearDown() override { SetAppPathForTesting(QString()); }

    QStringList pages() const { return QDir(AppPath() + "Output").entryList(QDir::Files); }

    // The fixture is built anew for each test, so each starts with an empty Output folder. The
    // folder is deleted with this member, after TearDown has reset the path.
    QTemporaryDir mDir;
    const Bitmap24 mImage = picture(3, {0xFF0000, 0xFF0000, 0xFFFFFF, 0xFFFFFF, 0x123456, 0xFF0000});
};

TEST_F(BuildHtmlOutputTest, WritesThePageUnderTheTickCount)
{
    int steps = 0;
    const QString path = BuildHtmlOutput(mImage, fixtureInfo(), [&] { ++steps; });
    EXPECT_TRUE(QRegularExpression("^" + QRegularExpression::escape(AppPath()) + "Output/[1-9][0-9]*\\.html$")
                    .match(path)
                    .hasMatch())
        << path.toStdString();
    // The same golden page as for BuildHtmlPage, so the file must hold the page's bytes unchanged,
    // line ends included.
    EXPECT_EQ(fileBytes(path), fileBytes(kData + "page-3x2.html"));
    EXPECT_EQ(steps, 2);
}

TEST_F(BuildHtmlOutputTest, MissingTemplateFailsBeforeAnyRow)
{
    ASSERT_TRUE(QFile::remove(AppPath() + "Template.html"));
    int steps = 0;
    const QString message = errorOf([&] { BuildHtmlOutput(mImage, fixtureInfo(), [&] { ++steps; }); });
    // Only the start is compared, because the message may go on after the file name.
    EXPECT_TRUE(message.startsWith("Cannot open file \"" + AppPath() + "Template.html\"")) << message.toStdString();
    // No step means that the template was read before the first row was made.
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(pages().isEmpty());
}

TEST_F(BuildHtmlOutputTest, MissingOutputFolderFailsNamingThePage)
{
    // The template stays in place, so reading it succeeds and the failure comes from creating the
    // page.
    ASSERT_TRUE(QDir(AppPath() + "Output").removeRecursively());
    const QString message = errorOf([&] { BuildHtmlOutput(mImage, fixtureInfo(), {}); });
    EXPECT_TRUE(
        QRegularExpression("^Cannot create file \"" + QRegularExpression::escape(AppPath()) + "Output/[0-9]+\\.html\"")
            .match(message)
            .hasMatch())
        << message.toStdString();
}
} // namespace
