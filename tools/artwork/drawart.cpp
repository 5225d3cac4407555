// Draws the program's pictures: drawart <repository folder>
#include "ArtKit.h"
#include "CursorWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QTransform>
#include <cstdio>

using namespace ArtKit;

namespace {
// Set once by main before the first picture is drawn; both save functions put it in front of their
// relative paths.
QString gRoot;
// Set on a failed write and not cleared again, so the remaining pictures are still drawn and main
// reports the failure in its exit status.
bool gFailed = false;

// The file format follows from the suffix of the path. Missing folders are created first, because
// QImage::save does not make them.
void save(const QImage &image, const QString &relative)
{
    const QString path = gRoot + '/' + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        gFailed = true;
    }
}

// QImage::save has no parameter for a hot spot, so the bytes are built by CursorFileBytes and
// written directly. The hot spot is in pixels of the image.
void saveCursor(const QImage &image, QPoint hotSpot, const QString &relative)
{
    const QString path = gRoot + '/' + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // The write is attempted only after a successful open, and QFile::write returns -1 on an
    // error, so one test covers both failures.
    if (!file.open(QIODevice::WriteOnly) || file.write(CursorFileBytes(image, hotSpot)) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        gFailed = true;
    }
}

void smooth(QPainter &p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

// --- the banner's drawn buttons ---------------------------------------------

void drawBannerButton(QPainter &p, const QRectF &box, const QString &sign, const QColor &disc, const QString &label)
{
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.setBrush(QColor(255, 255, 255, 22));
    // The half-pixel inset centres the one-pixel outline on whole pixels; on the box edge itself
    // it would blur across two.
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

    const QRectF circle(box.center().x() - 11, box.top() + 5, 22, 22);
    QLinearGradient shade(circle.topLeft(), circle.bottomLeft());
    shade.setColorAt(0, disc.lighter(125));
    shade.setColorAt(1, disc);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(circle);
    p.setPen(Ink);
    p.setFont(PixelFont(QStringLiteral("DejaVu Sans"), 15, true));
    p.drawText(circle.translated(0, 0.5), Qt::AlignCenter, sign);

    p.setPen(Qt::white);
    p.setFont(PixelFont(QStringLiteral("DejaVu Sans"), 10));
    // The label area is 4 pixels wider than the button on both sides, so a 41-pixel button gives
    // its text 49 pixels.
    p.drawText(QRectF(box.left() - 4, box.top() + 30, box.width() + 8, 15), Qt::AlignCenter, label);
    p.restore();
}

void drawBanner()
{
    QImage image = NewPicture(780, 77);
    QPainter p(&image);
    smooth(p);
    // The background fills the whole picture, so it has to come before everything else. Its
    // characters start at x = 330, to the right of the logo.
    DrawNightBackground(p, image.rect(), 330);
    QLinearGradient edge(0, 0, 780, 0);
    edge.setColorAt(0, Amber);
    edge.setColorAt(1, QColor(Amber.red(), Amber.green(), Amber.blue(), 40));
    // The line takes the bottom two pixel rows, 75 and 76, and fades from solid amber to alpha 40
    // at the right.
    p.fillRect(QRectF(0, 75, 780, 2), edge);

    DrawLogo(p, QRectF(16, 11, 52, 52));
    DrawName(p, QPointF(82, 44), 29);
    p.setPen(Mist);
    p.setFont(PixelFont(QStringLiteral("DejaVu Sans"), 11));
    p.drawText(QPointF(84, 61), QStringLiteral("Character art from pictures, words and drawings"));

    drawBannerButton(p, QRectF(664, 12, 41, 49), QStringLiteral("?"), Amber, QStringLiteral("Help"));
    drawBannerButton(p, QRectF(734, 12, 41, 49), QStringLiteral("i"), QColor(0x8f, 0xc1, 0xff),
                     QStringLiteral("About"));
    p.end();
    save(image, "forms/images/banner.png");
}

// --- the navigation panel ------------------------------------------------------

void drawPictureIcon(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(Qt::white, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(5, 7, -5, -7), 2, 2);
    // The path is left open because filling closes it. Both ends lie 8 pixels above the bottom, so
    // the closing edge is flat. In a 27-pixel tile the outline runs (6, 19), (12, 14), (16, 16),
    // (18, 16), (21, 19).
    QPainterPath hills;
    hills.moveTo(r.left() + 6, r.bottom() - 8);
    hills.lineTo(r.left() + 12, r.top() + 14);
    hills.lineTo(r.left() + 16, r.bottom() - 11);
    hills.lineTo(r.left() + 18, r.top() + 16);
    hills.lineTo(r.right() - 6, r.bottom() - 8);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawPath(hills);
    p.setBrush(Amber);
    p.drawEllipse(QPointF(r.right() - 9, r.top() + 11), 2, 2);
}

void drawWordIcon(QPainter &p, const QRectF &r)
{
    p.setPen(Qt::white);
    p.setFont(PixelFont(QStringLiteral("DejaVu Serif"), 14, true));
    p.drawText(r.translated(-2, 0), Qt::AlignCenter, QStringLiteral("A"));
    p.setPen(Amber);
    p.setFont(PixelFont(QStringLiteral("DejaVu Serif"), 11, true));
    p.drawText(r.translated(6, 2), Qt::AlignCenter, QStringLiteral("a"));
}

void drawPencilIcon(QPainter &p, const QRectF &r)
{
    p.save();
    // The origin moves to the pencil's tip before the turn, so the rotation pivots there. With y
    // pointing down, -45 degrees sends +x up and to the right, and the parts below can be laid out
    // along one axis. The one-pixel gaps at x = 5 and x = 15 separate them.
    p.translate(r.left() + 7, r.bottom() - 7);
    p.rotate(-45);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(5, -2.5), QPointF(5, 2.5)}));
    p.drawRect(QRectF(6, -2.5, 9, 5));
    p.setBrush(Amber);
    p.drawRoundedRect(QRectF(16, -2.5, 3.5, 5), 1, 1);
    p.restore();
}

// The icon is a function that draws into the tile rectangle it is given. It may leave pen, brush
// and font changed, as drawPictureIcon and drawWordIcon do, so the label sets its own pen and font
// afterwards and the final restore undoes the rest.
void drawNavButton(QPainter &p, const QRectF &box, const QString &label, void (*icon)(QPainter &, const QRectF &))
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1d, 0x27, 0x58, 28));
    p.drawRoundedRect(box.translated(0, 1.5), 7, 7);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, Qt::white);
    fill.setColorAt(1, QColor(0xe9, 0xee, 0xfa));
    p.setBrush(fill);
    p.setPen(QPen(QColor(0xa9, 0xb8, 0xe0), 1));
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);

    // In a 41-pixel-high button the 27-pixel tile has a margin of 7 above, below and to the left.
    // The label then starts at 41, which is 7 + 27 + 7.
    const QRectF tile(box.left() + 7, box.top() + 7, 27, 27);
    p.setPen(Qt::NoPen);
    p.setBrush(BrandGradient(tile));
    p.drawRoundedRect(tile, 6, 6);
    icon(p, tile);

    p.setPen(Ink);
    p.setFont(PixelFont(QStringLiteral("Liberation Sans"), 12, true));
    p.drawText(QRectF(box.left() + 41, box.top(), box.width() - 43, box.height()), Qt::AlignVCenter | Qt::AlignLeft,
               label);
    p.restore();
}

void drawNavigation()
{
    QImage image = NewPicture(177, 453);
    QPainter p(&image);
    smooth(p);
    QLinearGradient fill(0, 0, 0, 453);
    fill.setColorAt(0, QColor(0xf5, 0xf7, 0xfc));
    fill.setColorAt(1, QColor(0xdd, 0xe4, 0xf4));
    p.fillRect(image.rect(), fill);
    // The last pixel column, x = 176, is a darker line closing the panel on the right.
    p.fillRect(QRectF(176, 0, 1, 453), QColor(0xb4, 0xc0, 0xdd));

    p.setPen(QColor(0x6f, 0x7e, 0xac));
    QFont caption = PixelFont(QStringLiteral("DejaVu Sans"), 10, true);
    caption.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
    p.setFont(caption);
    p.drawText(QPointF(18, 34), QStringLiteral("TOOLS"));

    // The buttons sit 68 pixels apart, at 48, 116 and 184, leaving 27 pixels between them.
    drawNavButton(p, QRectF(16, 48, 137, 41), QStringLiteral("Convert Image"), drawPictureIcon);
    drawNavButton(p, QRectF(16, 116, 137, 41), QStringLiteral("Convert Word"), drawWordIcon);
    drawNavButton(p, QRectF(16, 184, 137, 41), QStringLiteral("Free Draw"), drawPencilIcon);

    // The radius is 63. With a cell of 7 the square is scanned in 18 columns and, at 10.5 pixels a
    // row, 12 rows.
    DrawCharacterSphere(p, QRectF(24, 318, 126, 126), 7, QColor(0x4a, 0x63, 0xb8));
    p.end();
    save(image, "forms/images/navigation.png");
}

// --- splash, about box and padlock ---------------------------------------------

void drawSplash()
{
    QImage image = NewPicture(305, 197);
    QPainter p(&image);
    smooth(p);
    // The texture begins at x = 120, behind the name, but reaches full strength only 160 pixels
    // later, at x = 280, so the lettering stays readable.
    DrawNightBackground(p, image.rect(), 120);
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen centred on 0.5 and 304.5 covers exactly the outermost pixels of the
    // 305-pixel width. The amber strip then starts at 1, inside this frame.
    p.drawRect(QRectF(0.5, 0.5, 304, 196));
    p.fillRect(QRectF(1, 1, 303, 3), Amber);

    DrawLogo(p, QRectF(24, 34, 70, 70));
    DrawName(p, QPointF(106, 76), 34);
    p.setPen(Mist);
    p.setFont(PixelFont(QStringLiteral("DejaVu Sans"), 11));
    p.drawText(QPointF(108, 97), QStringLiteral("Character art maker"));
    p.setPen(QColor(255, 255, 255, 150));
    p.setFont(PixelFont(QStringLiteral("DejaVu Sans"), 10));
    p.drawText(QPointF(24, 179), QStringLiteral("Version 3.2.3"));
    p.end();
    save(image, "forms/images/splash.png");
}

void drawAbout()
{
    QImage image = NewPicture(273, 74);
    QPainter p(&image);
    smooth(p);
    // The picture ends before the 160-pixel fade does: the last column, at x = 269, has an alpha
    // of 29 instead of 36.
    DrawNightBackground(p, image.rect(), 150);
    p.fillRect(QRectF(0, 72, 273, 2), Amber);
    DrawLogo(p, QRectF(12, 11, 50, 50));
    DrawName(p, QPointF(74, 42), 27);
    p.setPen(Mist);
    p.setFont(PixelFont(QStringLiteral("DejaVu Sans"), 10));
    p.drawText(QPointF(76, 58), QStringLiteral("Character art maker"));
    p.end();
    save(image, "forms/images/about.png");
}

void drawPadlock()
{
    QImage image = NewPicture(24, 32, true);
    QPainter p(&image);
    smooth(p);
    QPainterPath shackle;
    shackle.moveTo(6, 15);
    shackle.lineTo(6, 9);
    // Qt counts angles counter-clockwise, so starting at 180 and sweeping -180 goes from the left
    // over the top to the right. The arc starts at (6, 9), where the line before it ended, and
    // finishes at (18, 9).
    shackle.arcTo(QRectF(6, 3, 12, 12), 180, -180);
    shackle.lineTo(18, 15);
    // Two strokes of the same path make a rimmed bar: 3.6 dark under 1.4 light leaves 1.1 of dark
    // on both sides. No brush is set yet, so the arch is not filled; these strokes must stay ahead
    // of the gold brush.
    p.setPen(QPen(QColor(0x6b, 0x73, 0x84), 3.6, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(shackle);
    p.setPen(QPen(QColor(0xc9, 0xcf, 0xdb), 1.4, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(shackle);

    const QRectF body(2.5, 13.5, 19, 16);
    QLinearGradient gold(body.topLeft(), body.bottomLeft());
    gold.setColorAt(0, QColor(0xfb, 0xd3, 0x6a));
    gold.setColorAt(1, QColor(0xd9, 0x93, 0x17));
    p.setBrush(gold);
    p.setPen(QPen(QColor(0x9a, 0x66, 0x0c), 1));
    // Drawn after the shackle, the body hides its flat ends, which reach down to y = 15 while the
    // body starts at 13.5.
    p.drawRoundedRect(body, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x32, 0x08));
    p.drawEllipse(QPointF(12, 20.5), 2.3, 2.3);
    p.drawRect(QRectF(11, 21, 2, 5));
    p.end();
    save(image, "forms/images/padlock.png");
}

// --- cursors ---------------------------------------------------------------------

// Drawn along +x from the tip at the origin, then turned to point down-left.
void drawPencil(QPainter &p)
{
    const QPen outline(QColor(0x1a, 0x1a, 0x1a), 1.1);
    p.setPen(outline);
    p.setBrush(QColor(0xf1, 0xd0, 0x9c));
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(9, -4), QPointF(9, 4)}));
    p.setBrush(QColor(0x2b, 0x2b, 0x2b));
    // The lead shares the tip with the wood and has nearly the same slope, 1.5 / 3.4 against 4 /
    // 9, so it stays within the wood's outline.
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(3.4, -1.5), QPointF(3.4, 1.5)}));
    p.setBrush(QColor(0xf7, 0xc2, 0x2e));
    p.drawRect(QRectF(9, -4, 19, 8));
    p.setPen(QPen(QColor(0xd4, 0x96, 0x0b), 1));
    p.drawLine(QPointF(9.5, 1.3), QPointF(27.5, 1.3));
    // The shading line changed the pen, so the outline is set again for the remaining parts.
    p.setPen(outline);
    p.setBrush(QColor(0xb8, 0xbe, 0xc8));
    p.drawRect(QRectF(28, -4, 4, 8));
    p.setBrush(QColor(0xf2, 0x8b, 0xa8));
    p.drawRoundedRect(QRectF(32, -4, 5, 8), 1.8, 1.8);
}

void drawPenCursor()
{
    QImage image = NewPicture(32, 32, true);
    QPainter p(&image);
    smooth(p);
    // One point serves as both the drawing origin and the hot spot, so moving the pencil moves the
    // click position with it. Adding 0.5 puts the tip at the centre of that pixel. Turned by 45
    // degrees, the 37-unit pencil spans about 26 pixels each way and fits in 32.
    const QPoint tip(1, 30);
    p.translate(tip.x() + 0.5, tip.y() + 0.5);
    p.rotate(-45);
    drawPencil(p);
    p.end();
    saveCursor(image, tip, "resources/pen.ico");
}

void drawEraserCursor()
{
    QImage image = NewPicture(32, 32, true);
    QPainter p(&image);
    smooth(p);
    // The transform is kept in a variable because the hot spot is mapped through it as well. The
    // point (1, 0) lands at about (7.3, 23.9), which rounds to (7, 24), so a change of position or
    // angle carries the hot spot along.
    QTransform turn;
    turn.translate(6.5, 24.5);
    turn.rotate(-35);
    p.setTransform(turn);
    const QPen outline(QColor(0x1a, 0x1a, 0x1a), 1.1);
    p.setPen(outline);
    p.setBrush(QColor(0xf4, 0x9a, 0xb4));
    p.drawRoundedRect(QRectF(0, -10, 9, 10), 2, 2);
    p.setBrush(QColor(0x5f, 0x8f, 0xf0));
    p.drawRoundedRect(QRectF(9, -10, 14, 10), 2, 2);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.drawLine(QPointF(11, -8), QPointF(21, -8));
    p.end();
    // The rubbing corner is where the eraser works.
    saveCursor(image, turn.map(QPointF(1, 0)).toPoint(), "resources/eraser.ico");
}
} // namespace

int main(int argc, char *argv[])
{
    // Drawing text needs the application object, so it comes before any picture. It also removes
    // the options Qt itself recognises from argc, which is why the count is checked afterwards.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawart <repository folder>\n");
        return 2;
    }
    gRoot = QString::fromLocal8Bit(argv[1]);
    drawBanner();
    drawNavigation();
    drawSplash();
    drawAbout();
    drawPadlock();
    drawPenCursor();
    drawEraserCursor();
    // Exit status 1 means at least one file was not written; 2, above, means wrong arguments and
    // nothing drawn.
    return gFailed ? 1 : 0;
}
