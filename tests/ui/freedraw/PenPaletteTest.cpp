#define QTEST_QPA_MOUSE_HANDLING

#include "freedraw/ui/FreeDrawImage.h"
#include "freedraw/ui/FreeDrawPage.h"
#include "freedraw/ui/PenPanel.h"
#include "platform/IniFile.h"
#include "platform/ui/Cursors.h"

#include <QAction>
#include <QBitmap>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class PenPaletteTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createsNinetyFourButtonsInRows_data();
    void createsNinetyFourButtonsInRows();
    void ampersandButtonShowsOneAmpersand();
    void anyButtonSelectsAndMarksOnlyThatPen_data();
    void anyButtonSelectsAndMarksOnlyThatPen();
    void noChoiceYetStoresTheDefaultPen();
    void eraserStaysActiveWhenAPenIsChosen();
    void toolButtonsAreExclusive();
    void switchingToolKeepsPenAndMark();
    void canvasCursorFollowsTheTool_data();
    void canvasCursorFollowsTheTool();
    void settingsRoundTripIntoAFreshPage();
    void settingsOutOfRangeTakeDefaults_data();
    void settingsOutOfRangeTakeDefaults();
    void firstStartChoosesTheDoubleQuote();

private:
    std::unique_ptr<FreeDrawPage> NewPage() const;
    void Started(FreeDrawPage &page) const;
    void WriteIni(const QByteArray &contents) const;
    QList<PenPanel *> Panels() const { return page->findChildren<PenPanel *>(); }
    QToolButton *Tool(const char *name) const { return page->findChild<QToolButton *>(QLatin1String(name)); }
    void Stroke(QPoint at);
    QString Line(int row) const;

    // Lives as long as the test object and removes its folder at the end, so the ini file never
    // touches real settings.
    QTemporaryDir dir;
    QString iniPath;
    std::unique_ptr<FreeDrawPage> page;
};

std::unique_ptr<FreeDrawPage> PenPaletteTest::NewPage() const
{
    // The page is neither shown nor given settings, which leaves both to the caller.
    auto fresh = std::make_unique<FreeDrawPage>();
    fresh->CreatePenButtons();
    return fresh;
}

void PenPaletteTest::Started(FreeDrawPage &started) const
{
    // Loading comes first because it sets the canvas size boxes and the pen. Without an ini file
    // that means 60 by 20 and pen 1. The later calls prepare the canvas and the text that Line()
    // reads.
    IniFile ini(iniPath);
    started.LoadSettings(ini);
    started.SizeCanvas();
    started.DrawCanvasGrid();
    started.FillFreeDrawText();
}

void PenPaletteTest::WriteIni(const QByteArray &contents) const
{
    QFile file(iniPath);
    // A failed open marks the test as failed but leaves only this helper; the caller runs on. On
    // success the file is closed on return, before the caller opens it as an IniFile.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

void PenPaletteTest::init()
{
    iniPath = dir.filePath(QStringLiteral("ASCII.ini"));
    // The folder is shared by all tests, so settings saved by one would otherwise be loaded by the
    // next.
    QFile::remove(iniPath);
    page = NewPage();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
}

void PenPaletteTest::cleanup()
{
    page.reset();
}

void PenPaletteTest::Stroke(QPoint at)
{
    auto *image = page->findChild<FreeDrawImage *>(QStringLiteral("ImgFreeDraw"));
    // Press and release at the same point, in the image's own coordinates, so the stroke is a
    // single dot.
    QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(image, Qt::LeftButton, Qt::NoModifier, at);
}

QString PenPaletteTest::Line(int row) const
{
    const auto *memo = page->findChild<QPlainTextEdit *>(QStringLiteral("MemoFreeDraw"));
    // Rows count from zero, and a row past the end gives an empty string.
    return memo->toPlainText().split(QLatin1Char('\n')).value(row);
}

void PenPaletteTest::createsNinetyFourButtonsInRows_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("position");
    // The index is the character code minus 33, from "!" (33) at 0 to "~" (126) at 93. With 34
    // buttons to a row and 17 pixels a step, x is 7 + 17 * (index % 34) and y is 18 + 17 * (index
    // / 34). For 93 that is 7 + 17 * 25 = 432 and 18 + 17 * 2 = 52.
    QTest::newRow("first") << 0 << "!" << QPoint(7, 18);
    QTest::newRow("double quote") << 1 << "\"" << QPoint(24, 18);
    QTest::newRow("end of row 1") << 33 << "B" << QPoint(568, 18);
    QTest::newRow("start of row 2") << 34 << "C" << QPoint(7, 35);
    QTest::newRow("end of row 2") << 67 << "d" << QPoint(568, 35);
    QTest::newRow("start of row 3") << 68 << "e" << QPoint(7, 52);
    QTest::newRow("last") << 93 << "~" << QPoint(432, 52);
}

void PenPaletteTest::createsNinetyFourButtonsInRows()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QPoint, position);
    const auto panels = Panels();
    // Checked before at(), which needs a valid index.
    QCOMPARE(panels.size(), 94);
    PenPanel *panel = panels.at(index);
    QCOMPARE(panel->Tag(), index);
    QCOMPARE(panel->text(), caption);
    QCOMPARE(panel->geometry(), QRect(position, QSize(17, 17)));
    QCOMPARE(panel->parentWidget(), page->findChild<QGroupBox *>(QStringLiteral("GBTextPen")));
    QVERIFY(!panel->IsLowered());
}

void PenPaletteTest::ampersandButtonShowsOneAmpersand()
{
    // The code of "&" is 38, and 38 - 33 = 5.
    PenPanel *ampersand = Panels().at(5);
    QCOMPARE(ampersand->text(), QStringLiteral("&"));
    QCOMPARE(ampersand->textFormat(), Qt::PlainText);
    QTest::mouseClick(ampersand, Qt::LeftButton);
    QCOMPARE(page->PenText(), QStringLiteral("&"));
    QCOMPARE(page->GetPenIndex(), 5);
}

void PenPaletteTest::anyButtonSelectsAndMarksOnlyThatPen_data()
{
    QTest::addColumn<int>("button");
    // Stored as int to match the column and cast back to Qt::MouseButton for the click.
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void PenPaletteTest::anyButtonSelectsAndMarksOnlyThatPen()
{
    QFETCH(int, button);
    const auto panels = Panels();
    // Two earlier choices leave marks behind, so the loop below can show that the last click
    // clears them.
    QTest::mouseClick(panels.at(10), Qt::LeftButton);
    QTest::mouseClick(panels.at(93), Qt::LeftButton);
    QTest::mouseClick(panels.at(40), Qt::MouseButton(button));
    QCOMPARE(page->PenText(), QStringLiteral("I"));
    QCOMPARE(page->GetPenIndex(), 40);
    for (PenPanel *panel : panels) {
        // Comparing each mark with this flag tests both sides: panel 40 must have all three, every
        // other panel none.
        const bool chosen = panel->Tag() == 40;
        QCOMPARE(panel->IsLowered(), chosen);
        QCOMPARE(panel->font().bold(), chosen);
        QCOMPARE(panel->palette().color(QPalette::WindowText) == QColor(0, 0, 255), chosen);
    }
}

void PenPaletteTest::noChoiceYetStoresTheDefaultPen()
{
    // The text stays empty until a pen is chosen or loaded, while the index already reports 1, the
    // double quote.
    QCOMPARE(page->PenText(), QString());
    QCOMPARE(page->GetPenIndex(), 1);
}

void PenPaletteTest::eraserStaysActiveWhenAPenIsChosen()
{
    Started(*page);
    QTest::mouseClick(Panels().at('X' - 33), Qt::LeftButton);
    Stroke(QPoint(100, 50));
    page->findChild<QAction *>(QStringLiteral("MIEraserMode"))->trigger();
    QTest::mouseClick(Panels().at('Y' - 33), Qt::LeftButton);
    Stroke(QPoint(100, 50));
    QCOMPARE(Line(2).at(11), QLatin1Char(' '));
    page->findChild<QAction *>(QStringLiteral("MIPencilMode"))->trigger();
    Stroke(QPoint(100, 50));
    QCOMPARE(Line(2).at(11), QLatin1Char('Y'));
}

void PenPaletteTest::toolButtonsAreExclusive()
{
    QToolButton *pen = Tool("SBPen");
    QToolButton *eraser = Tool("SBErase");
    QVERIFY(pen->isChecked());
    QTest::mouseClick(eraser, Qt::LeftButton);
    QVERIFY(eraser->isChecked());
    QVERIFY(!pen->isChecked());
    QTest::mouseClick(eraser, Qt::LeftButton); // already down: stays down
    QVERIFY(eraser->isChecked());
    page->ChangeToEraser();
    QVERIFY(eraser->isChecked());
    page->ChangeToPen();
    QVERIFY(pen->isChecked());
    QVERIFY(!eraser->isChecked());
}

void PenPaletteTest::switchingToolKeepsPenAndMark()
{
    QTest::mouseClick(Panels().at(20), Qt::LeftButton);
    QTest::mouseClick(Tool("SBErase"), Qt::LeftButton);
    page->ChangeToPen();
    QTest::mouseClick(Tool("SBErase"), Qt::LeftButton);
    // Panel 20 is "5", as 20 + 33 = 53.
    QCOMPARE(page->PenText(), QStringLiteral("5"));
    QCOMPARE(page->GetPenIndex(), 20);
}

// The two cursors told apart by their hot spots.
void PenPaletteTest::canvasCursorFollowsTheTool_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QPoint>("hotSpot");
    // Must equal the hot spots registered in canvasCursorFollowsTheTool().
    const QPoint pencil(1, 30);
    const QPoint eraser(8, 8);
    // The steps run in order: "pen" clicks a panel, a name starting with MI triggers that action,
    // and anything else is clicked as a tool button.
    QTest::newRow("start") << QStringList {} << pencil;
    QTest::newRow("eraser button") << QStringList {"SBErase"} << eraser;
    QTest::newRow("pen button again") << QStringList {"SBErase", "SBPen"} << pencil;
    QTest::newRow("pen button while down") << QStringList {"SBPen"} << pencil;
    QTest::newRow("eraser item") << QStringList {"MIEraserMode"} << eraser;
    QTest::newRow("eraser item twice") << QStringList {"SBErase", "MIEraserMode"} << eraser;
    QTest::newRow("pencil item") << QStringList {"SBErase", "MIPencilMode"} << pencil;
    QTest::newRow("eraser button, pen chosen") << QStringList {"SBErase", "pen"} << eraser;
}

void PenPaletteTest::canvasCursorFollowsTheTool()
{
    QFETCH(QStringList, steps);
    QFETCH(QPoint, hotSpot);
    // The picture does not matter, so one blank bitmap serves as both image and mask.
    QBitmap shape(32, 32);
    shape.clear();
    // The page already exists at this point, so the row without steps expects a cursor registered
    // later to show on its canvas too.
    Cursors::Register(1, QCursor(shape, shape, 1, 30));
    Cursors::Register(2, QCursor(shape, shape, 8, 8));
    for (const QString &step : steps) {
        if (step == QLatin1String("pen"))
            QTest::mouseClick(Panels().at(7), Qt::LeftButton);
        else if (step.startsWith(QLatin1String("MI")))
            page->findChild<QAction *>(step)->trigger();
        else
            QTest::mouseClick(Tool(qPrintable(step)), Qt::LeftButton);
    }
    // Copied, and the registrations removed, before the comparisons: a failing QCOMPARE returns at
    // once and would leave the cursors registered for later tests.
    const QCursor shown = page->findChild<FreeDrawImage *>(QStringLiteral("ImgFreeDraw"))->cursor();
    Cursors::Remove(1);
    Cursors::Remove(2);
    QCOMPARE(shown.shape(), Qt::BitmapCursor);
    QCOMPARE(shown.hotSpot(), hotSpot);
}

void PenPaletteTest::settingsRoundTripIntoAFreshPage()
{
    Started(*page);
    page->findChild<QSpinBox *>(QStringLiteral("UDCanvasW"))->setValue(10);
    page->findChild<QSpinBox *>(QStringLiteral("UDCanvasH"))->setValue(32767);
    QTest::mouseClick(Panels().at(5), Qt::LeftButton);
    {
        IniFile ini(iniPath);
        page->SaveSettings(ini);
    }
    QFile file(iniPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // The order of the keys in the file matters here, not just their values.
    QVERIFY(saved.indexOf("Width=10") < saved.indexOf("Height=32767"));
    QVERIFY(saved.indexOf("Height=32767") < saved.indexOf("Pen=5"));

    // A second page starts without the choices made above, so what it shows can only come from the
    // file.
    auto fresh = NewPage();
    IniFile ini(iniPath);
    fresh->LoadSettings(ini);
    QCOMPARE(fresh->findChild<QSpinBox *>(QStringLiteral("UDCanvasW"))->value(), 10);
    QCOMPARE(fresh->findChild<QSpinBox *>(QStringLiteral("UDCanvasH"))->value(), 32767);
    QCOMPARE(fresh->PenText(), QStringLiteral("&"));
    QCOMPARE(fresh->GetPenIndex(), 5);
    QVERIFY(fresh->findChildren<PenPanel *>().at(5)->font().bold());
}

void PenPaletteTest::settingsOutOfRangeTakeDefaults_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pen");
    QTest::newRow("edges") << QByteArray("Width=0\nHeight=32767\nPen=93\n") << 0 << 32767 << 93;
    QTest::newRow("first pen") << QByteArray("Pen=0\n") << 60 << 20 << 0;
    QTest::newRow("below") << QByteArray("Width=-1\nHeight=-5\nPen=-1\n") << 60 << 20 << 1;
    QTest::newRow("above") << QByteArray("Width=32768\nHeight=99999\nPen=94\n") << 60 << 20 << 1;
    QTest::newRow("not numbers") << QByteArray("Width=wide\nHeight=\nPen=x\n") << 60 << 20 << 1;
    // At most 1,754,480 cells: 32767 x 53 is 1,736,651, 32767 x 54 is 1,769,418.
    QTest::newRow("largest canvas") << QByteArray("Width=32767\nHeight=53\n") << 32767 << 53 << 1;
    QTest::newRow("canvas over the cap") << QByteArray("Width=32767\nHeight=54\n") << 60 << 20 << 1;
    QTest::newRow("typed, never applied") << QByteArray("Width=2000\nHeight=1000\n") << 60 << 20 << 1;
    QTest::newRow("over with one default") << QByteArray("Width=40000\nHeight=32767\n") << 60 << 20 << 1;
}

void PenPaletteTest::settingsOutOfRangeTakeDefaults()
{
    QFETCH(QByteArray, section);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pen);
    WriteIni("[FreeDraw]\n" + section);
    IniFile ini(iniPath);
    // Settings are loaded without Started(), so no canvas is built for sizes such as 0 by 32767.
    page->LoadSettings(ini);
    QCOMPARE(page->findChild<QSpinBox *>(QStringLiteral("UDCanvasW"))->value(), width);
    QCOMPARE(page->findChild<QSpinBox *>(QStringLiteral("UDCanvasH"))->value(), height);
    QCOMPARE(page->GetPenIndex(), pen);
    // Loading has to mark the panel as a click would, not just set the index.
    QVERIFY(Panels().at(pen)->IsLowered());
}

void PenPaletteTest::firstStartChoosesTheDoubleQuote()
{
    Started(*page);
    QCOMPARE(page->PenText(), QStringLiteral("\""));
    QVERIFY(Panels().at(1)->IsLowered());
    Stroke(QPoint(100, 50));
    QCOMPARE(Line(2).at(11), QLatin1Char('"'));
}

QTEST_MAIN(PenPaletteTest)
#include "PenPaletteTest.moc"
