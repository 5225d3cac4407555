// The HTML page with the shipped template, laid out by Chromium: a pixel is
// about as high as it is wide at "Normal", and each line-height step scales
// the row pitch by a tenth of it.
#include "convert/HtmlPage.h"
#include "tests/readers/ReaderProcess.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
constexpr int kSide = 41; // odd, so every pixel, across row ends too, opens a tag

// A checkerboard of two colours: pixel k of the page is Font element k.
Bitmap24 checkerboard()
{
    Bitmap24 picture = NewBitmap24(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            picture.setPixel(x, y, (x + y) % 2 ? qRgb(200, 0, 0) : qRgb(0, 0, 200));
    }
    return picture;
}

// Written into the page: where the first characters of pixels (0, 0),
// (1, 0) and (0, 1) stand, and the box of the rows.
const char kMeasure[] = R"(<script>
addEventListener('load', () => {
  const pixels = document.querySelectorAll('pre font[color]');
  const at = k => { const r = document.createRange(); r.setStart(pixels[k].firstChild, 0);
                    r.setEnd(pixels[k].firstChild, 1); return r.getBoundingClientRect(); };
  const a = at(0), b = at(1), c = at(%1), pre = document.querySelector('pre').getBoundingClientRect();
  document.body.setAttribute('data-m', [b.left - a.left, c.top - a.top, pre.height, a.top - pre.top].join(' '));
});
</script>)";

struct Layout {
    double pixelWidth = 0;
    double rowPitch = 0;
    double rowsHeight = 0;
    double firstRowOffset = 0;
};

Layout layOut(const QTemporaryDir &dir, const rImgInfo &info)
{
    const QStringList templateLines = ReadTemplateLines(GLYPHMILL_SOURCE_DIR "/resources/Template.html");
    QByteArray page = BuildHtmlPage(checkerboard(), info, templateLines, {});
    page += QString::fromLatin1(kMeasure).arg(kSide).toUtf8();
    const QString path = dir.filePath("page.html");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(page);
    file.close();

    QTemporaryDir profile;
    QStringList arguments {"--headless",
                           "--disable-gpu",
                           "--no-first-run",
                           "--disable-background-networking",
                           "--disable-component-update",
                           "--disable-sync",
                           "--user-data-dir=" + profile.path(),
                           "--virtual-time-budget=5000",
                           "--dump-dom",
                           "file://" + path};
    if (geteuid() == 0)
        arguments.prepend("--no-sandbox");
    const QString dom = QString::fromUtf8(RunReader("chromium", arguments, 60000));
    const QStringList m = QRegularExpression("data-m=\"([^\"]*)\"").match(dom).captured(1).split(' ');
    Layout layout;
    if (m.size() != 4) {
        ADD_FAILURE() << "no measure in the page";
        return layout;
    }
    layout = {m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble()};
    return layout;
}

TEST(HtmlInChromium, PixelsAreSquareAtNormalAndStepsScaleThePitch)
{
    QTemporaryDir dir;
    const struct {
        const char *font;
        int size;
        bool bold;
        std::vector<int> steps;
    } cases[] = {
        {"Courier New", 9, false, {-7, 7}},
        {"DejaVu Sans Mono", 12, true, {-3, 4}},
    };
    for (const auto &c : cases) {
        rImgInfo info;
        info.FontName = c.font;
        info.FontSize = c.size;
        info.Bold = c.bold;
        info.CustomChar = "ab";
        const Layout normal = layOut(dir, info);
        EXPECT_NEAR(normal.rowPitch / normal.pixelWidth, 1.0, 0.06) << c.font;
        // The rows begin at the top: the line break after the header adds no row.
        EXPECT_NEAR(normal.rowsHeight, kSide * normal.rowPitch, normal.rowPitch / 2) << c.font;
        EXPECT_LT(std::abs(normal.firstRowOffset), normal.rowPitch / 2) << c.font;
        for (const int step : c.steps) {
            info.LineHeight = step;
            const Layout stepped = layOut(dir, info);
            // Chromium rounds the font's own line box to whole pixels, so
            // each pitch may be half a pixel off the exact proportion.
            const double scale = 1 + step / 10.0;
            EXPECT_NEAR(stepped.rowPitch, scale * normal.rowPitch, 0.5 * scale + 0.6) << c.font << " " << step;
            EXPECT_NEAR(stepped.pixelWidth, normal.pixelWidth, 0.01) << c.font << " " << step;
            EXPECT_NEAR(stepped.rowsHeight, kSide * stepped.rowPitch, stepped.rowPitch / 2) << c.font << " " << step;
        }
        info.LineHeight = 0;
    }
}
} // namespace
