/*
 * Checks the image output by drawing the same picture in a plain, slow way and counting the pixels
 * that differ. render prepares a canvas with SetOutputFont and then calls BuildImageOutput, in
 * that order, as the output needs. The reference drawings paint each row again for each pixel from
 * right to left, or just once when the picture has one colour. The slab tests repeat the
 * comparison with the drawing cut at many heights, since the cuts must not show. The remaining
 * tests cover size, margins, row pitch, background and the state left on the canvas.
 */
#include "convert/ImageOutput.h"

#include "convert/CharStream.h"
#include "convert/ColorText.h"
#include "tests/convert/ReferenceDrawing.h"
#include "tests/convert/TestPictures.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <gtest/gtest.h>
#include <string>

namespace {
// qRgb sets full alpha, which is also what QImage::pixel gives for an image without an alpha
// channel, so the values can be compared directly.
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Green = qRgb(0, 255, 0);
constexpr QRgb Blue = qRgb(0, 0, 255);

// Eighteen pixels, no two neighbours alike.
Bitmap24 colourful()
{
    return pictureOf(6, 3,
                     {Red, Green, Blue, qRgb(20, 20, 20), qRgb(200, 100, 0), qRgb(0, 100, 200), Blue, Green, Red,
                      qRgb(90, 0, 90), qRgb(20, 20, 20), qRgb(0, 100, 200), qRgb(0, 0, 0), qRgb(10, 128, 0),
                      qRgb(0, 0, 55), qRgb(20, 20, 20), Red, Blue});
}

rImgInfo imageInfo(const QString &font, int size, const QString &text)
{
    rImgInfo info;
    info.OutputFmt = OutputFormat::Image;
    info.FontName = font;
    info.FontSize = size;
    info.CustomChar = text;
    info.BGColor = 0x00FFFFFF;
    return info;
}

Bitmap24 render(const Bitmap24 &picture, const rImgInfo &info, QFont::StyleStrategy strategy = QFont::PreferDefault,
                int *steps = nullptr, int slabLines = 0)
{
    DrawingCanvas canvas;
    // Set before the two calls below, which have to keep it: comparisons with the unsmoothed
    // reference drawings depend on it reaching the painter.
    canvas.Font.setStyleStrategy(strategy);
    QFont richEdit;
    SetOutputFont(canvas, richEdit, info);
    return BuildImageOutput(
        canvas, picture, info,
        [steps] {
            // Callers that do not count steps leave the pointer null.
            if (steps)
                ++*steps;
        },
        slabLines);
}

// Slab heights that cut through rows and glyphs anywhere, down to one line
// a slab (more slabs than rows), and one slab for the whole drawing.
constexpr int kSlabHeights[] = {1, 2, 3, 5, 8, 13, 1 << 20};

// Each row drawn at once in one colour, its character cells painted in the
// background colour.
QImage drawnInOneColour(const Bitmap24 &picture, const rImgInfo &info, QColor color)
{
    ReferenceDrawing ref(picture, info);
    // The names are const views of the members of ref, so the painter takes ref.drawing itself.
    // What it paints is then seen through drawing.
    const auto &[w, stream, font, metrics, pitch, background, drawing] = ref;
    QPainter painter(&ref.drawing);
    painter.setFont(font);
    painter.setPen(color);
    for (int y = 0; y < picture.height(); ++y) {
        const QString row = stream.mid(w * y, w);
        // Filled before the text of the same row. Rows go from top to bottom, so where cells
        // overlap, the lower row covers the one above.
        painter.fillRect(QRect(2, y * pitch, metrics.horizontalAdvance(row), metrics.height()), background);
        // drawText takes the baseline, so the ascent is added to the row's top line. The 2 is the
        // left margin.
        painter.drawText(QPointF(2, y * pitch + metrics.ascent()), row);
    }
    // Painting is finished before the image is read for conversion.
    painter.end();
    return drawing.convertToFormat(kBitmap24Format);
}

int differingPixels(const QImage &a, const QImage &b)
{
    // Sizes that differ give -1, which fails a comparison with 0 just as a differing pixel does.
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

TEST(SetOutputFont, PreparesOnlyTheFontOfTheFormat)
{
    for (OutputFormat format : {OutputFormat::Html, OutputFormat::Image, OutputFormat::Rtf, OutputFormat::Text}) {
        const bool image = format == OutputFormat::Image;
        const bool rtf = format == OutputFormat::Rtf;
        DrawingCanvas canvas;
        // Family, size and weight are all unlike what the call could set, so a font changed for
        // the wrong format is noticed.
        canvas.Font = QFont("DejaVu Serif");
        canvas.Font.setPixelSize(30);
        canvas.Font.setBold(true);
        QFont richEdit("DejaVu Serif", 20);
        rImgInfo info = imageInfo("Liberation Mono", 14, "ab");
        info.OutputFmt = format;
        SetOutputFont(canvas, richEdit, info);
        const int code = static_cast<int>(format);
        // Courier New is expected although the options name Liberation Mono: this step leaves the
        // chosen font for BuildImageOutput to apply.
        EXPECT_EQ(canvas.Font.family(), image ? "Courier New" : "DejaVu Serif") << code;
        EXPECT_EQ(canvas.Font.pixelSize(), image ? 19 : 30) << code;
        EXPECT_TRUE(canvas.Font.bold()) << code;
        EXPECT_EQ(richEdit.family(), rtf ? "Courier New" : "DejaVu Serif") << code;
        EXPECT_EQ(richEdit.pointSize(), rtf ? 4 : 20) << code;
    }
}

TEST(BuildImageOutput, DrawsWhatDrawingEachRowFromTheRightDraws)
{
    // Liberation Sans kerns "AV" and "To", so its pairs are placed by shaping
    // the whole row.
    const struct {
        const char *font;
        int size;
        int lineHeight;
        const char *text;
    } cases[] = {
        {"Liberation Mono", 1, 0, "MW|il_{AVWAfi"},    {"Liberation Mono", 8, 0, "MW|il_{AVWAfi"},
        {"Courier New", 12, -7, "MW|il_{AVWAfi"},      {"DejaVu Sans Mono", 4, 3, "MW|il_{AVWAfi"},
        {"DejaVu Sans Mono", 10, -2, "MW|il_{AVWAfi"}, {"DejaVu Sans Mono", 14, 7, "MW|il_{AVWAfi"},
        {"Liberation Sans", 12, 0, "AV||To||"},
    };
    for (const auto &c : cases) {
        // Bit 0 stands for bold and bit 1 for italic, so 0 to 3 cover plain, bold, italic and
        // both.
        for (int style = 0; style < 4; ++style) {
            rImgInfo info = imageInfo(c.font, c.size, c.text);
            info.LineHeight = c.lineHeight;
            info.Bold = style & 1;
            info.Italic = style & 2;
            EXPECT_EQ(differingPixels(render(colourful(), info, QFont::NoAntialias), drawnRowByRow(colourful(), info)),
                      0)
                << c.font << " " << c.size << " line height " << c.lineHeight << " style " << style;
        }
    }
}

// The row-by-row drawing again, its rows cut from the text by code points
// counted here, not by the program's stream.
QImage drawnFromCodePoints(const Bitmap24 &picture, const rImgInfo &info, const std::u32string &text)
{
    const QFont font = chosenFont(info, QFont::NoAntialias);
    const QFontMetrics metrics(font);
    // The distance between rows comes from Courier New's height, not from the chosen font's.
    const int pitch = courierHeight(info.FontSize) + info.LineHeight;
    // Gives the first count characters of row y, with the text running on from row to row. At
    // width 6 row 1 starts at character 12, which in a text of five is index 2.
    const auto prefix = [&](int y, int count) {
        std::u32string cut;
        for (int i = 0; i < count; ++i)
            cut += text[(std::size_t(2 * picture.width()) * y + i) % text.size()];
        return QString::fromUcs4(cut.data(), qsizetype(cut.size()));
    };
    // The drawing's width follows the full first row.
    QImage drawing =
        blankDrawing(font, prefix(0, 2 * picture.width()), picture.height(), pitch, ColorToQColor(info.BGColor));
    QPainter painter(&drawing);
    painter.setFont(font);
    for (int y = 0; y < picture.height(); ++y) {
        // Pixel x draws the first 2x + 2 characters in its own colour. The next, shorter prefix
        // then paints background and text over all but the last pair, so pair x alone keeps colour
        // x. Going from left to right would leave the whole row in the last pixel's colour.
        // Drawing prefixes instead of single pairs keeps each pair where the shaped row puts it.
        for (int x = picture.width() - 1; x >= 0; --x) {
            const QString row = prefix(y, 2 * x + 2);
            painter.fillRect(QRect(2, y * pitch, qRound(QFontMetricsF(font).horizontalAdvance(row)), metrics.height()),
                             ColorToQColor(info.BGColor));
            painter.setPen(picture.pixelColor(x, y));
            painter.drawText(QPointF(2, y * pitch + metrics.ascent()), row);
        }
    }
    painter.end();
    return drawing.convertToFormat(kBitmap24Format);
}

TEST(BuildImageOutput, EachPairIsTwoWholeCharactersBeyondTheBasicPlane)
{
    // U+1F600 is in DejaVu Sans, U+1D400 in DejaVu Serif; DejaVu Sans Mono
    // has neither and falls back; no installed font has U+1D11E.
    const struct {
        const char *font;
        std::u32string text;
    } cases[] = {
        {"DejaVu Sans", U"a\U0001F600b"},
        {"DejaVu Serif", U"\U0001D400x\U0001D401"},
        {"DejaVu Sans Mono", U"\U0001F600"},
        {"Liberation Mono", U"\U0001D11E"},
        {"DejaVu Sans", U"\U0001F600|o\U0001F600\U0001F600"},
    };
    for (const auto &c : cases) {
        const rImgInfo info = imageInfo(c.font, 12, QString::fromUcs4(c.text.data(), qsizetype(c.text.size())));
        // The reference gets the code points themselves, so a wrong split in the program's stream
        // cannot appear on both sides.
        EXPECT_EQ(differingPixels(render(colourful(), info, QFont::NoAntialias),
                                  drawnFromCodePoints(colourful(), info, c.text)),
                  0)
            << c.font << " " << info.CustomChar.toStdString();
    }
}

// Rows painted a slab of scan lines at a time, slabs cutting through rows
// overlapping under a negative line height, through DejaVu's bold italic
// accents reaching above their row's top and its "|" and "_" below the
// row's cells, through the rows of a one-row picture and of a tall one.
TEST(BuildImageOutput, EverySlabHeightDrawsWhatDrawingEachRowFromTheRightDraws)
{
    const struct {
        const char *font;
        int size;
        int lineHeight;
        bool boldItalic;
        const char *text;
    } cases[] = {
        {"DejaVu Sans Mono", 14, 7, true, "ÅÑẶ|_g"},
        {"DejaVu Sans Mono", 14, -7, true, "ÅÑẶ|_g"},
        {"DejaVu Sans", 12, 3, true, "ỖǺ|_gÅ"},
        {"Liberation Mono", 12, -7, false, "MW|il_{AVWAfi"},
        {"Liberation Mono", 1, 1 - courierHeight(1), false, "MW|il"}, // rows one line apart
        {"Liberation Sans", 12, 0, false, "AV||To||"},
    };
    // Three rows of six pixels, the middle row alone, and nine rows of two pixels.
    const Bitmap24 pictures[] = {colourful(), colourful().copy(0, 1, 6, 1), colourful().scaled(2, 9)};
    for (const auto &c : cases) {
        rImgInfo info = imageInfo(c.font, c.size, QString::fromUtf8(c.text));
        // Added to Courier New's height. The case with 1 - courierHeight(1) therefore comes to a
        // pitch of exactly 1.
        info.LineHeight = c.lineHeight;
        info.Bold = info.Italic = c.boldItalic;
        for (const Bitmap24 &picture : pictures) {
            // Does not depend on the slab height, so one drawing serves all of them.
            const QImage expected = drawnRowByRow(picture, info);
            for (const int slabLines : kSlabHeights) {
                int steps = 0;
                EXPECT_EQ(differingPixels(render(picture, info, QFont::NoAntialias, &steps, slabLines), expected), 0)
                    << c.font << " " << c.size << " line height " << c.lineHeight << ", " << picture.width() << "x"
                    << picture.height() << " in slabs of " << slabLines << " lines";
                // A row cut by slab borders is painted in several slabs, yet must be reported
                // once, not once for each slab.
                EXPECT_EQ(steps, picture.height()) << c.font << " in slabs of " << slabLines << " lines";
            }
        }
    }
}

TEST(BuildImageOutput, EverySlabHeightKeepsCharactersBeyondTheBasicPlaneWhole)
{
    const struct {
        const char *font;
        std::u32string text;
    } cases[] = {
        {"DejaVu Sans", U"a\U0001F600b"},
        {"DejaVu Sans Mono", U"\U0001F600|\U0001D400_"},
    };
    for (const auto &c : cases) {
        rImgInfo info = imageInfo(c.font, 12, QString::fromUcs4(c.text.data(), qsizetype(c.text.size())));
        // Rows overlap at this line height, so one slab can hold parts of several rows and has to
        // paint them in the same order as the whole drawing.
        info.LineHeight = -6;
        const QImage expected = drawnFromCodePoints(colourful(), info, c.text);
        for (const int slabLines : kSlabHeights) {
            EXPECT_EQ(differingPixels(render(colourful(), info, QFont::NoAntialias, nullptr, slabLines), expected), 0)
                << c.font << " in slabs of " << slabLines << " lines";
        }
    }
}

// Smoothed glyph edges blend into what is under them: cut into slabs, the
// drawing keeps every blend of the drawing in one slab (itself held to the
// row-by-row drawing above, which has no smoothing).
TEST(BuildImageOutput, SmoothedEdgesAreTheSameInEverySlabHeight)
{
    for (const char *font : {"DejaVu Sans Mono", "DejaVu Serif"}) {
        rImgInfo info = imageInfo(font, 13, QString::fromUtf8("ÅỖg|_jW"));
        info.LineHeight = -4;
        info.Italic = true;
        // 1 << 20 lines is far more than the drawing has, so everything falls into one slab.
        const Bitmap24 whole = render(colourful(), info, QFont::PreferAntialias, nullptr, 1 << 20);
        for (const int slabLines : {1, 3, 7}) {
            EXPECT_EQ(differingPixels(render(colourful(), info, QFont::PreferAntialias, nullptr, slabLines), whole), 0)
                << font << " in slabs of " << slabLines << " lines";
        }
    }
}

TEST(BuildImageOutput, OneColourPictureEqualsOneDrawOfEachRow)
{
    for (const char *font : {"Liberation Mono", "DejaVu Sans Mono"}) {
        rImgInfo info = imageInfo(font, 12, "AVAW|o.|");
        info.BGColor = 0x00C0C0C0;
        // With one colour throughout, painting pair by pair must leave the same pixels as a single
        // draw of the row.
        const Bitmap24 picture = pictureOf(5, 2, {Blue, Blue, Blue, Blue, Blue, Blue, Blue, Blue, Blue, Blue});
        EXPECT_EQ(differingPixels(render(picture, info, QFont::NoAntialias), drawnInOneColour(picture, info, Blue)), 0)
            << font;
    }
}

TEST(BuildImageOutput, EachPairShowsOnlyItsOwnColourOnTheBackground)
{
    rImgInfo info = imageInfo("Liberation Mono", 14, "MM");
    info.BGColor = 0; // black, so a pixel of a pure-channel pair holds no other channel
    const Bitmap24 drawing = render(pictureOf(3, 1, {Red, Green, Blue}), info);
    QFont font = chosenFont(info, QFont::PreferDefault);
    const QFontMetricsF metrics(font);
    const QRgb colours[] = {Red, Green, Blue};
    for (int pair = 0; pair < 3; ++pair) {
        // Rounded inwards at both ends, so a pixel column shared by two pairs is left out. The 2
        // is the left margin.
        const int from = 2 + qCeil(metrics.horizontalAdvance("MM") * pair);
        const int to = 2 + qFloor(metrics.horizontalAdvance("MM") * (pair + 1));
        int full = 0;
        for (int y = 0; y < drawing.height(); ++y) {
            for (int x = from; x < to; ++x) {
                const QRgb pixel = drawing.pixel(x, y);
                // Masks out the pair's own channel and the alpha. For red, what remains are the
                // green and blue bits, which must be 0; smoothed edges are only darker shades of
                // red.
                ASSERT_EQ(pixel & ~colours[pair] & 0xFFFFFF, 0u) << "pair " << pair << " at " << x << "," << y;
                full += pixel == colours[pair];
            }
        }
        // Without this, a drawing left entirely black would pass the check above.
        EXPECT_GT(full, 10) << "pair " << pair;
    }
}

TEST(BuildImageOutput, SizeAndMarginsFollowTheFirstRowAndTheCourierHeight)
{
    // The chosen font is taller than Courier New, yet rows are Courier New apart.
    rImgInfo info = imageInfo("DejaVu Sans Mono", 12, "MMMMMMMM");
    info.BGColor = 0x0000FFFF; // yellow
    const QFont font = chosenFont(info, QFont::PreferDefault);
    // If the two heights were equal, the test could not tell which font sets the distance between
    // rows.
    ASSERT_NE(QFontMetrics(font).height(), courierHeight(12));
    int steps = 0;
    const Bitmap24 drawing =
        render(pictureOf(4, 2, {Red, Red, Red, Red, Blue, Blue, Blue, Blue}), info, QFont::PreferDefault, &steps);
    EXPECT_EQ(drawing.format(), kBitmap24Format);
    // Four pixels at two characters each make the eight characters measured here, plus a margin of
    // 2 on either side.
    EXPECT_EQ(drawing.width(), QFontMetrics(font).horizontalAdvance("MMMMMMMM") + 4);
    EXPECT_EQ(drawing.height(), 2 * courierHeight(12) + 4);
    EXPECT_EQ(steps, 2);
    const QRgb yellow = qRgb(255, 255, 0);
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x : {0, 1, drawing.width() - 2, drawing.width() - 1})
            EXPECT_EQ(drawing.pixel(x, y), yellow) << x << "," << y;
    }
    // The last row's cells reach into these lines, as the font is taller than the pitch. They
    // still show background only, because M has nothing below the baseline.
    for (int y = drawing.height() - 4; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x)
            ASSERT_EQ(drawing.pixel(x, y), yellow) << x << "," << y;
    }
}

TEST(BuildImageOutput, LineHeightChangesThePitch)
{
    const struct {
        int size;
        int lineHeight;
        int pitch;
    } cases[] = {
        {10, 0, courierHeight(10)},
        {10, 7, courierHeight(10) + 7},
        {10, -7, courierHeight(10) - 7},
        // Too small a font for the line height: rows one pixel apart.
        {1, -7, 1},
        {1, -1, 1},
    };
    for (const auto &c : cases) {
        rImgInfo info = imageInfo("Liberation Mono", c.size, "ab");
        info.LineHeight = c.lineHeight;
        // Only the size matters here, so no pixels are given. At the smallest pitch, 1, three rows
        // make 3 + 4 = 7 lines.
        EXPECT_EQ(render(pictureOf(1, 3, {}), info).height(), 3 * c.pitch + 4)
            << c.size << " points, line height " << c.lineHeight;
    }
}

TEST(BuildImageOutput, EmptyPictureGivesFourByFourOfBackground)
{
    rImgInfo info = imageInfo("Liberation Mono", 10, "ab");
    // Blue is the highest of the three colour bytes, hence qRgb(0, 0, 128) below.
    info.BGColor = 0x00800000; // navy
    int steps = 0;
    const Bitmap24 drawing = render(Bitmap24(), info, QFont::PreferDefault, &steps);
    // No rows and no text leave just the margins, 4 each way.
    ASSERT_EQ(drawing.size(), QSize(4, 4));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(drawing.pixel(x, y), qRgb(0, 0, 128));
    }
    EXPECT_EQ(steps, 0);
}

TEST(BuildImageOutput, SystemColourBackgroundUsesItsCurrentValue)
{
    rImgInfo info = imageInfo("Liberation Mono", 10, "ab");
    info.BGColor = 0xFF00000F; // the button face colour
    const Bitmap24 drawing = render(Bitmap24(), info);
    // The expected value is looked up when the test runs, because a system colour has no fixed
    // red, green and blue.
    EXPECT_EQ(drawing.pixelColor(0, 0), ColorToQColor(0xFF00000F));
}

TEST(BuildImageOutput, CanvasKeepsTheChosenFontAndBackground)
{
    DrawingCanvas canvas;
    QFont richEdit;
    rImgInfo info = imageInfo("DejaVu Sans Mono", 9, "ab");
    info.Bold = true;
    info.BGColor = 0x00FF0000;
    SetOutputFont(canvas, richEdit, info);
    // SetOutputFont puts Courier New on the canvas, so the family found afterwards shows that this
    // call applied the chosen font and left it there.
    BuildImageOutput(canvas, pictureOf(1, 1, {Red}), info, {});
    EXPECT_EQ(canvas.Font.family(), "DejaVu Sans Mono");
    EXPECT_TRUE(canvas.Font.bold());
    EXPECT_FALSE(canvas.Font.italic());
    EXPECT_EQ(canvas.BrushColor, 0x00FF0000u);
}
} // namespace
