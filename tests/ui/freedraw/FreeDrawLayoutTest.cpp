/*
 * Checks that the controls of a FreeDrawPage fit the area they are given and do not cover each
 * other. A new host and page are built for each test function and data row and deleted afterwards,
 * so every measurement starts from an untouched page. Positions are relative to a control's
 * parent, which is why the controls on the page and those inside GBResize are compared as two
 * separate lists.
 */
#include "freedraw/ui/FreeDrawPage.h"

#include <QGroupBox>
#include <QSpinBox>
#include <QTest>

// The page as the main window shows it: in the window's font, in the area
// its tab sheet leaves visible.
class FreeDrawLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sizeBoxesShowFiveDigits_data();
    void sizeBoxesShowFiveDigits();
    void controlsStayVisibleAndApart();

private:
    QWidget *Control(const QString &name) const { return page->findChild<QWidget *>(name); }
    QString Overlap(const QStringList &names) const;

    // Owns the page as its parent, so resetting it deletes both.
    std::unique_ptr<QWidget> host;
    FreeDrawPage *page = nullptr;
};

namespace {
const QSize kVisibleArea(596, 446);
} // namespace

void FreeDrawLayoutTest::init()
{
    host = std::make_unique<QWidget>();
    // Reaches the page by inheritance and decides how wide five digits are.
    host->setFont(QFont(QStringLiteral("Tahoma"), 8));
    host->resize(kVisibleArea);
    page = new FreeDrawPage(host.get());
    page->resize(kVisibleArea);
    page->CreatePenButtons();
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
}

void FreeDrawLayoutTest::cleanup() { host.reset(); }

void FreeDrawLayoutTest::sizeBoxesShowFiveDigits_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("width") << QStringLiteral("UDCanvasW");
    QTest::newRow("height") << QStringLiteral("UDCanvasH");
}

void FreeDrawLayoutTest::sizeBoxesShowFiveDigits()
{
    QFETCH(QString, name);
    auto *box = page->findChild<QSpinBox *>(name);
    QVERIFY(box);
    box->setValue(32767);
    // The box's own hint is the room its longest value needs beside the arrows.
    QVERIFY2(box->width() >= box->minimumSizeHint().width(),
             qPrintable(QStringLiteral("%1 < %2").arg(box->width()).arg(box->minimumSizeHint().width())));
    // The box must also lie inside the group's contents, clear of its frame and title.
    const auto *group = page->findChild<QGroupBox *>(QStringLiteral("GBResize"));
    QVERIFY(group->contentsRect().contains(box->geometry()));
}

// The first pair of the named controls that overlap, or nothing.
QString FreeDrawLayoutTest::Overlap(const QStringList &names) const
{
    // Needs existing sibling controls. Each pair is met in both orders, but the first hit in list
    // order is returned.
    for (const QString &a : names)
        for (const QString &b : names)
            if (a != b && Control(a)->geometry().intersects(Control(b)->geometry()))
                return a + QStringLiteral(" overlaps ") + b;
    return {};
}

void FreeDrawLayoutTest::controlsStayVisibleAndApart()
{
    const QStringList onPage = {"GBPenType", "GBResize", "BtnCanvasSave", "BtnCanvasClear",
                                "PageControlFreeDraw", "GBTextPen"};
    const QStringList inResize = {"Label1", "UDCanvasW", "Label2", "UDCanvasH", "BtnResizeCanvas"};
    const QRect visible(QPoint(0, 0), kVisibleArea);
    for (const QString &name : onPage + inResize)
        QVERIFY2(Control(name), qPrintable(name));
    for (const QString &name : onPage)
        QVERIFY2(visible.contains(Control(name)->geometry()), qPrintable(name));
    // An empty result means no collision; otherwise the failure message names the two controls.
    QCOMPARE(Overlap(onPage), QString());
    QCOMPARE(Overlap(inResize), QString());
}

QTEST_MAIN(FreeDrawLayoutTest)
#include "FreeDrawLayoutTest.moc"
