#include "freedraw/ui/FreeDrawPage.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

// The page as the main window shows it: in the window's font, in the area
// its tab sheet leaves visible.
class FreeDrawControlsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sizeBoxesShowFiveDigits_data();
    void sizeBoxesShowFiveDigits();
    void controlsStayVisibleAndApart();
    void captionsAndHints_data();
    void captionsAndHints();
    void scrollBarsStartDisabled_data();
    void scrollBarsStartDisabled();
    void designStates();

private:
    // Searches the whole tree below the page, not just its direct children, and gives null when no
    // widget has the name.
    QWidget *Control(const QString &name) const { return page->findChild<QWidget *>(name); }
    QString Overlap(const QStringList &names) const;

    std::unique_ptr<QWidget> host;
    // A child of host, which deletes it, so it is usable only between init() and cleanup().
    FreeDrawPage *page = nullptr;
};

namespace {
// Sizes the host and the page and also bounds the visibility check, so the three cannot drift
// apart.
const QSize kVisibleArea(596, 446);
} // namespace

void FreeDrawControlsTest::init()
{
    host = std::make_unique<QWidget>();
    // Set on the host because a child widget inherits its parent's font, and the room each text
    // needs depends on that font.
    host->setFont(QFont(QStringLiteral("Tahoma"), 8));
    host->resize(kVisibleArea);
    page = new FreeDrawPage(host.get());
    page->resize(kVisibleArea);
    page->CreatePenButtons();
    host->show();
    // Layouts and styles settle when a window is shown, so the tests read sizes only after this. A
    // failure here makes Qt Test skip the test function.
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
}

void FreeDrawControlsTest::cleanup()
{
    host.reset();
}

void FreeDrawControlsTest::sizeBoxesShowFiveDigits_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("width") << QStringLiteral("UDCanvasW");
    QTest::newRow("height") << QStringLiteral("UDCanvasH");
}

void FreeDrawControlsTest::sizeBoxesShowFiveDigits()
{
    QFETCH(QString, name);
    auto *box = page->findChild<QSpinBox *>(name);
    QVERIFY(box);
    // The top of the range designStates() expects, and so a value with the most digits.
    box->setValue(32767);
    // The box's own hint is the room its longest value needs beside the arrows.
    QVERIFY2(box->width() >= box->minimumSizeHint().width(),
             qPrintable(QStringLiteral("%1 < %2").arg(box->width()).arg(box->minimumSizeHint().width())));
    // geometry() is in the parent's coordinates, so this comparison needs the box to be a direct
    // child of GBResize.
    const auto *group = page->findChild<QGroupBox *>(QStringLiteral("GBResize"));
    QVERIFY(group->contentsRect().contains(box->geometry()));
}

// The first pair of the named controls that overlap, or nothing.
QString FreeDrawControlsTest::Overlap(const QStringList &names) const
{
    // Callers must first verify that every name exists, as the lookups are dereferenced unchecked,
    // and must pass siblings, whose positions share one origin. Rectangles that merely touch are
    // apart: one covering x 0 to 9 does not intersect one starting at x 10. If Label1 and
    // UDCanvasW collide, the result is "Label1 overlaps UDCanvasW", in list order.
    for (const QString &a : names)
        for (const QString &b : names)
            if (a != b && Control(a)->geometry().intersects(Control(b)->geometry()))
                return a + QStringLiteral(" overlaps ") + b;
    return {};
}

void FreeDrawControlsTest::controlsStayVisibleAndApart()
{
    const QStringList onPage = {"GBPenType",           "GBResize", "BtnCanvasSave", "BtnCanvasClear",
                                "PageControlFreeDraw", "GBTextPen"};
    const QStringList inResize = {"Label1", "UDCanvasW", "Label2", "UDCanvasH", "BtnResizeCanvas"};
    const QRect visible(QPoint(0, 0), kVisibleArea);
    for (const QString &name : onPage + inResize)
        QVERIFY2(Control(name), qPrintable(name));
    for (const QString &name : onPage)
        QVERIFY2(visible.contains(Control(name)->geometry()), qPrintable(name));
    QCOMPARE(Overlap(onPage), QString());
    QCOMPARE(Overlap(inResize), QString());
}

void FreeDrawControlsTest::captionsAndHints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("expected");
    // Typed variables, because a bare literal streamed into a row is stored as a QString and would
    // not match the QByteArray column.
    const QByteArray text("text"), title("title"), hint("toolTip");
    QTest::newRow("tool box") << "GBPenType" << title << "Tool Box";
    QTest::newRow("pen hint") << "SBPen" << hint << "Pencil mode";
    // Texts are compared character for character, so the two spaces here and the space after the
    // colon in the labels count.
    QTest::newRow("eraser hint") << "SBErase" << hint << "Eraser  mode";
    QTest::newRow("size box") << "GBResize" << title << "Canvas Size";
    QTest::newRow("width label") << "Label1" << text << "Width: ";
    QTest::newRow("width hint") << "EditCanvasW" << hint << "Canvas width";
    QTest::newRow("height label") << "Label2" << text << "Height: ";
    QTest::newRow("height hint") << "EditCanvasH" << hint << "Canvas height";
    QTest::newRow("resize") << "BtnResizeCanvas" << text << "Resize";
    QTest::newRow("resize hint") << "BtnResizeCanvas" << hint << "Resize canvas";
    QTest::newRow("save") << "BtnCanvasSave" << text << "Save As...";
    QTest::newRow("save hint") << "BtnCanvasSave" << hint << "Save ascii art";
    QTest::newRow("clear") << "BtnCanvasClear" << text << "Clear";
    QTest::newRow("clear hint") << "BtnCanvasClear" << hint << "Clear canvas";
    QTest::newRow("pens") << "GBTextPen" << title << "Select Chracter as Pen";
}

// A hint set on the spin box shows over its edit as well.
void FreeDrawControlsTest::captionsAndHints()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QString, expected);
    QWidget *control = Control(name);
    QVERIFY2(control, qPrintable(name));
    QString shown = control->property(property).toString();
    // Climbs from the control towards the page until a text turns up, and stops before reading the
    // page itself. An edit without a hint thus takes the one of the box around it. A widget
    // lacking the property yields an empty string, so the climb simply goes on.
    for (QWidget *up = control; shown.isEmpty() && up != page; up = up->parentWidget())
        shown = up->property(property).toString();
    QCOMPARE(shown, expected);
}

void FreeDrawControlsTest::scrollBarsStartDisabled_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::Orientation>("orientation");
    // The name says left, but the bar expected here is the vertical one.
    QTest::newRow("right edge") << "SBarCanvasLeft" << Qt::Vertical;
    QTest::newRow("bottom edge") << "SBarCanvasBottom" << Qt::Horizontal;
}

void FreeDrawControlsTest::scrollBarsStartDisabled()
{
    QFETCH(QString, name);
    QFETCH(Qt::Orientation, orientation);
    auto *bar = page->findChild<QScrollBar *>(name);
    QVERIFY(bar);
    QCOMPARE(bar->orientation(), orientation);
    QVERIFY(!bar->isEnabled());
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->singleStep(), 1);
    QCOMPARE(bar->pageStep(), 1);
    QCOMPARE(bar->focusPolicy(), Qt::NoFocus);
    // The thickness is measured across the bar: its width when vertical, its height when
    // horizontal.
    const int thickness = orientation == Qt::Vertical ? bar->width() : bar->height();
    QCOMPARE(thickness, 16);
}

void FreeDrawControlsTest::designStates()
{
    auto *pages = page->findChild<QTabWidget *>(QStringLiteral("PageControlFreeDraw"));
    QCOMPARE(pages->count(), 2);
    QCOMPARE(pages->tabText(0), QStringLiteral("Canvas "));
    QCOMPARE(pages->tabText(1), QStringLiteral("Text"));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet3"));
    // The same size as the memo below, so both tabs offer an equal drawing area.
    QCOMPARE(Control(QStringLiteral("PanelImage"))->size(), QSize(487, 318));
    QCOMPARE(Control(QStringLiteral("GBTextPen"))->size(), QSize(593, 76));

    auto *memo = page->findChild<QPlainTextEdit *>(QStringLiteral("MemoFreeDraw"));
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->size(), QSize(487, 318));
    // font() reports the family that was asked for, so this passes even where the font is not
    // installed.
    QCOMPARE(memo->font().family(), QStringLiteral("Courier New"));
    // pixelSize() is -1 for a font set in points, so the size has to be given in pixels.
    QCOMPARE(memo->font().pixelSize(), 13);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(memo->toPlainText().isEmpty());

    const auto *width = page->findChild<QSpinBox *>(QStringLiteral("UDCanvasW"));
    const auto *height = page->findChild<QSpinBox *>(QStringLiteral("UDCanvasH"));
    // init() calls no LoadSettings(), so these are the values of a page without settings.
    QCOMPARE(width->value(), 60);
    QCOMPARE(height->value(), 20);
    for (const QSpinBox *box : {width, height}) {
        QCOMPARE(box->minimum(), 0);
        QCOMPARE(box->maximum(), 32767);
    }
    QVERIFY(page->findChild<QToolButton *>(QStringLiteral("SBPen"))->isChecked());
    QVERIFY(!page->findChild<QToolButton *>(QStringLiteral("SBErase"))->isChecked());
}

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(FreeDrawControlsTest)
#include "FreeDrawControlsTest.moc"
