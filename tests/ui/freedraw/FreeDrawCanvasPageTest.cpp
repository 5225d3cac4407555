// Real mouse events go through the window, so presses grab the mouse and
// right presses open context menus as they do for a user.
#define QTEST_QPA_MOUSE_HANDLING

#include "freedraw/FreeDrawCanvas.h"
#include "freedraw/FreeDrawLines.h"
#include "freedraw/ui/FreeDrawImage.h"
#include "freedraw/ui/FreeDrawPage.h"
#include "freedraw/ui/PenPanel.h"
#include "platform/IniFile.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "tests/FullDisk.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

namespace {
// Start-up's steps for the page, with no settings file: 60 x 20, pen '"'.
std::unique_ptr<FreeDrawPage> StartedPage(const QString &iniPath)
{
    // These calls run in the same order for each test. beforeSizingStrokesChangeTheCanvasOnly
    // stops after CreatePenButtons and still finds a plain white 377 x 249 picture and an empty
    // text, so the sizing, the grid and the text come from the later steps.
    auto page = std::make_unique<FreeDrawPage>();
    IniFile ini(iniPath);
    page->CreatePenButtons();
    page->LoadSettings(ini);
    page->SizeCanvas();
    page->DrawCanvasGrid();
    page->FillFreeDrawText();
    return page;
}

// Builds the expected picture from a fresh canvas of w x h cells, so tests can compare whole
// images instead of single pixels; 60 x 20 cells give 540 x 340 pixels.
QImage GridPicture(int w, int h)
{
    FreeDrawCanvas canvas(QSize(w * 9, h * 17));
    canvas.DrawGrid();
    return canvas.Picture();
}

// True when any pixel inside the cell's character box differs from white.
// The regions of the paint events a widget receives.
class PaintRecorder : public QObject {
public:
    // The filter sees the widget's events before the widget does, so recording needs no change to
    // the widget's class.
    explicit PaintRecorder(QWidget *widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Regions are added up, so painted covers all paint events since it was last emptied,
        // however Qt splits or merges them.
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // Returning false passes the event on; true would swallow it and the widget would never
        // paint.
        return false;
    }
};

// Cell (c, r) must lie inside the picture, since QImage::pixel gives no usable result outside it.
bool CellInked(const QImage &picture, int c, int r)
{
    // Starting one pixel in skips the grid line at the cell's left and top, which would otherwise
    // count as ink. For cell (11, 2) this reads x 100 to 107 and y 35 to 50.
    for (int y = 17 * r + 1; y < 17 * r + 17; ++y)
        for (int x = 9 * c + 1; x < 9 * c + 9; ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}
} // namespace

// Qt Test uses one object for all the tests. init gives each test, and each data row, a new page,
// while dir and the files in it stay until the object goes.
class FreeDrawCanvasPageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithGridTextAndBars();
    void pressPaintsTheCellUnderThePointer();
    void otherButtonsPaintNothing();
    void rightPressOpensTheMenu();
    void dragPaintsEachPointAndFollowsOutside();
    void eraserBlanksCanvasAndText();
    void widgetShowsThePicture();
    void resizeSmallerAndBackLosesTheOuterPart();
    void resizeKeepsBarsAndPullsPositionBack();
    void scrollingMovesTheCanvasByCells();
    void clearTakesTheUpDownsForTheTextOnly_data();
    void clearTakesTheUpDownsForTheTextOnly();
    void emptySizes_data();
    void emptySizes();
    void tooLargeIsRefusedBeforeAnythingChanges();
    void saveWritesCrLfLines();
    void saveCancelledWritesNothing();
    void saveFailureIsShown();
    void saveOnAFullDiskKeepsTheOldFileAndSaysSo();
    void beforeSizingStrokesChangeTheCanvasOnly();
    void strokeRepaintsOnlyItsCell();
    void strokeRewritesOnlyItsCharacterOfTheView();
    void modifiersAndOtherButtonsDoNotStopAStroke_data();
    void modifiersAndOtherButtonsDoNotStopAStroke();
    void charactersAreDrawnInTheTextColour();

private:
    // Positions are in the image widget's own pixels, not the page's, and they may lie outside the
    // widget during a drag.
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void Move(QPoint at);
    void SetUpDowns(int w, int h);
    void ChoosePen(char character);
    QStringList Lines() const;
    // This is a reference to the live picture. A test that needs the state before a stroke must
    // copy it into a QImage, which keeps its pixels when the canvas is painted later.
    const QImage &Picture() const { return image->Picture(); }

    // Shared by all tests, so a file saved by one is still there for the next; the tests keep
    // apart by using different file names.
    QTemporaryDir dir;
    std::unique_ptr<FreeDrawPage> page;
    // Belongs to page and dies with it, so it must be looked up again whenever page is replaced.
    FreeDrawImage *image = nullptr;
};

void FreeDrawCanvasPageTest::init()
{
    page = StartedPage(dir.filePath(QStringLiteral("ASCII.ini")));
    image = page->findChild<FreeDrawImage *>(QStringLiteral("ImgFreeDraw"));
    QVERIFY(image);
    page->show();
    // Mouse events are sent through the window and paint events come only once it is exposed, so
    // no test may start before this.
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // From here on the tests read messages through TakeShown, so none has to be answered by hand.
    MessageBox::StartCapture();
}

void FreeDrawCanvasPageTest::cleanup()
{
    MessageBox::StopCapture();
    page.reset();
}

void FreeDrawCanvasPageTest::Press(QPoint at, Qt::MouseButton button)
{
    QTest::mousePress(image, button, Qt::NoModifier, at);
}

void FreeDrawCanvasPageTest::Release(QPoint at, Qt::MouseButton button)
{
    QTest::mouseRelease(image, button, Qt::NoModifier, at);
}

void FreeDrawCanvasPageTest::Move(QPoint at)
{
    // No button is named here. Whether the move counts as a drag depends on the Press and Release
    // calls made before it.
    QTest::mouseMove(image, at);
}

void FreeDrawCanvasPageTest::SetUpDowns(int w, int h)
{
    // Changes only the numbers in the two spin boxes. The canvas follows when BtnResizeCanvas is
    // clicked, and the text also when it is cleared.
    page->findChild<QSpinBox *>(QStringLiteral("UDCanvasW"))->setValue(w);
    page->findChild<QSpinBox *>(QStringLiteral("UDCanvasH"))->setValue(h);
}

void FreeDrawCanvasPageTest::ChoosePen(char character)
{
    // The panels stand in character order from '!', code 33, so '#' (35) is panel 2 and 'A' (65)
    // is panel 32. A character below '!' has no panel.
    const auto panels = page->findChildren<PenPanel *>();
    QTest::mousePress(panels.at(character - 33), Qt::LeftButton);
    QTest::mouseRelease(panels.at(character - 33), Qt::LeftButton);
}

QStringList FreeDrawCanvasPageTest::Lines() const
{
    // Splitting an empty text gives one empty string, not an empty list, so a page without text
    // yields a list of size 1.
    const QString shown = page->findChild<QPlainTextEdit *>(QStringLiteral("MemoFreeDraw"))->toPlainText();
    return shown.split(QLatin1Char('\n'));
}

void FreeDrawCanvasPageTest::startsWithGridTextAndBars()
{
    QCOMPARE(image->size(), QSize(540, 340));
    QCOMPARE(Picture(), GridPicture(60, 20));
    // x 531 is 59 * 9, the left grid line of the last column. The next two checks show that no
    // line closes the grid at the right or at the bottom.
    QCOMPARE(Picture().pixelColor(531, 5), QColor(225, 225, 225));
    QCOMPARE(Picture().pixelColor(539, 5), QColor(Qt::white));
    QCOMPARE(Picture().pixelColor(5, 339), QColor(Qt::white));
    QCOMPARE(Lines(), FreeDrawBlankLines(60, 20));
    auto *bottom = page->findChild<QScrollBar *>(QStringLiteral("SBarCanvasBottom"));
    auto *left = page->findChild<QScrollBar *>(QStringLiteral("SBarCanvasLeft"));
    QVERIFY(bottom->isEnabled());
    // The bars count cells, not pixels: 12 stands for a shift of 108 pixels across, and 7 on the
    // left bar for 119 pixels down.
    QCOMPARE(bottom->maximum(), 12);
    QVERIFY(left->isEnabled());
    QCOMPARE(left->maximum(), 7);
}

void FreeDrawCanvasPageTest::pressPaintsTheCellUnderThePointer()
{
    ChoosePen('A');
    // 100 / 9 is 11 and 50 / 17 is 2, so this is column 11 of row 2. Many tests below use the same
    // point.
    Press(QPoint(100, 50));
    Release(QPoint(100, 50));
    QVERIFY(CellInked(Picture(), 11, 2));
    // 11 blanks, the character and 48 blanks make 60: a stroke replaces a blank and never
    // lengthens the line.
    QCOMPARE(Lines().at(2), QString(11, ' ') + 'A' + QString(48, ' '));

    // y 0 lies on the grid line itself, which still belongs to the cell below it.
    Press(QPoint(3, 0), Qt::LeftButton);
    Release(QPoint(3, 0));
    QCOMPARE(Lines().at(0), QLatin1Char('A') + QString(59, ' '));

    // The lowest pixel row belongs to the last row; scrolled down, it is in view.
    page->findChild<QScrollBar *>(QStringLiteral("SBarCanvasLeft"))->setValue(7);
    // 339 / 17 is 19, so the last pixel row falls in row 19 and not in a row past the end.
    Press(QPoint(3, 339));
    Release(QPoint(3, 339));
    QCOMPARE(Lines().at(19), QLatin1Char('A') + QString(59, ' '));
    QVERIFY(CellInked(Picture(), 0, 19));
}

void FreeDrawCanvasPageTest::otherButtonsPaintNothing()
{
    ChoosePen('#');
    const QImage before = Picture();
    Press(QPoint(100, 50), Qt::MiddleButton);
    // The middle button is still held here, so this checks a drag and not just a press.
    Move(QPoint(120, 50));
    Release(QPoint(120, 50), Qt::MiddleButton);
    Move(QPoint(150, 60)); // no button held
    QCOMPARE(Picture(), before);
    QCOMPARE(Lines(), FreeDrawBlankLines(60, 20));
}

void FreeDrawCanvasPageTest::rightPressOpensTheMenu()
{
    ChoosePen('#');
    auto *menu = page->findChild<QMenu *>(QStringLiteral("PMDraw"));
    QVERIFY(menu);
    Press(QPoint(100, 50), Qt::RightButton);
    // The menu may open only after the event has been handled, so the check is repeated until it
    // is visible or the time runs out.
    QTRY_VERIFY(menu->isVisible());
    // An open pop-up takes the mouse, so it is closed before the release is sent to the canvas.
    menu->close();
    Release(QPoint(100, 50), Qt::RightButton);
    QCOMPARE(Lines(), FreeDrawBlankLines(60, 20));
    // Separators have no text of their own, so they are written as "-" to let one comparison cover
    // the items, their order and their grouping.
    QStringList items;
    for (QAction *action : menu->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(items, (QStringList {"&Clear", "-", "&Save As...", "-", "&Pencil Mode", "&Eraser Mode"}));
}

void FreeDrawCanvasPageTest::dragPaintsEachPointAndFollowsOutside()
{
    ChoosePen('#');
    // The positions after the first two sit on the edges of the rounding. Division towards zero
    // makes -8 / 9 and -16 / 17 both 0, so a pointer just outside still paints cell (0, 0), while
    // -9 / 9 and -17 / 17 give -1 and paint nothing.
    Press(QPoint(5, 20));   // cell (0, 1)
    Move(QPoint(50, 20));   // cell (5, 1); nothing drawn in between
    Move(QPoint(-8, -16));  // above and left of the canvas: cell (0, 0)
    Move(QPoint(5, -17));   // row -1: nothing
    Move(QPoint(-9, 20));   // column -1: nothing
    // 530 / 9 is 58 and 330 / 17 is 19. The pressed button keeps the mouse with the image, so the
    // move arrives although the panel hides that part.
    Move(QPoint(530, 330)); // beyond the panel's view but on the canvas: cell (58, 19)
    Release(QPoint(530, 330));
    QCOMPARE(Lines().at(0), QLatin1Char('#') + QString(59, ' '));
    // Columns 1 to 4 stay blank: a drag paints the cells where move events arrive and does not
    // join them with a line.
    QCOMPARE(Lines().at(1), QLatin1Char('#') + QString(4, ' ') + QLatin1Char('#') + QString(54, ' '));
    QCOMPARE(Lines().at(19), QString(58, ' ') + QLatin1Char('#') + QLatin1Char(' '));
    QVERIFY(CellInked(Picture(), 5, 1));
    QVERIFY(!CellInked(Picture(), 2, 1));
    QVERIFY(CellInked(Picture(), 58, 19));
}

void FreeDrawCanvasPageTest::eraserBlanksCanvasAndText()
{
    ChoosePen('#');
    Press(QPoint(100, 50));
    Release(QPoint(100, 50));
    QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("SBErase")), Qt::LeftButton);
    Press(QPoint(100, 50));
    Release(QPoint(100, 50));
    // Comparing with a fresh grid shows that erasing leaves the cell's grid lines intact as well
    // as removing the ink.
    QCOMPARE(Picture(), GridPicture(60, 20));
    QCOMPARE(Lines(), FreeDrawBlankLines(60, 20));
    // The eraser is a mode beside the pen, so the chosen character survives it.
    QCOMPARE(page->PenText(), QStringLiteral("#"));
}

void FreeDrawCanvasPageTest::widgetShowsThePicture()
{
    ChoosePen('@');
    Press(QPoint(100, 50));
    Release(QPoint(100, 50));
    // grab renders the whole widget, including what the panel clips. The conversion is needed
    // because QImage images of different formats never compare equal.
    QCOMPARE(image->grab().toImage().convertToFormat(QImage::Format_RGB32), Picture());
}

void FreeDrawCanvasPageTest::resizeSmallerAndBackLosesTheOuterPart()
{
    ChoosePen('#');
    // A canvas of 30 x 10 cells keeps columns 0 to 29 and rows 0 to 9, so the second and third
    // strokes lie just one cell outside it and the first inside.
    for (const QPoint at : {QPoint(5, 20), QPoint(275, 20), QPoint(5, 175)}) { // (0,1) (30,1) (0,10)
        Press(at);
        Release(at);
    }
    auto *resize = page->findChild<QPushButton *>(QStringLiteral("BtnResizeCanvas"));
    SetUpDowns(30, 10);
    QTest::mouseClick(resize, Qt::LeftButton);
    QCOMPARE(Picture().size(), QSize(270, 170));
    QCOMPARE(Lines().size(), 10);
    SetUpDowns(60, 20);
    QTest::mouseClick(resize, Qt::LeftButton);

    QCOMPARE(Picture().size(), QSize(540, 340));
    QVERIFY(CellInked(Picture(), 0, 1));
    // The right half and then the bottom half must equal an empty grid, which proves that the
    // strokes cut off do not come back when the canvas grows again.
    QCOMPARE(Picture().copy(270, 0, 270, 340), GridPicture(60, 20).copy(270, 0, 270, 340));
    QCOMPARE(Picture().copy(0, 170, 540, 170), GridPicture(60, 20).copy(0, 170, 540, 170));
    QStringList expected = FreeDrawBlankLines(60, 20);
    expected[1][0] = '#';
    QCOMPARE(Lines(), expected);
}

void FreeDrawCanvasPageTest::resizeKeepsBarsAndPullsPositionBack()
{
    auto *bottom = page->findChild<QScrollBar *>(QStringLiteral("SBarCanvasBottom"));
    auto *left = page->findChild<QScrollBar *>(QStringLiteral("SBarCanvasLeft"));
    auto *resize = page->findChild<QPushButton *>(QStringLiteral("BtnResizeCanvas"));
    bottom->setValue(12);
    left->setValue(7);
    // 20 x 10 cells are 180 x 170 pixels. In this case the bars keep their range and value, so the
    // image stays shifted by 12 * 9 = 108 and 7 * 17 = 119 pixels.
    SetUpDowns(20, 10); // smaller than the panel
    QTest::mouseClick(resize, Qt::LeftButton);
    QVERIFY(bottom->isEnabled());
    QCOMPARE(bottom->maximum(), 12);
    QVERIFY(left->isEnabled());
    QCOMPARE(left->maximum(), 7);
    QCOMPARE(image->pos(), QPoint(-108, -119));

    SetUpDowns(55, 20); // overhangs by 24 pixels: maximum 7
    QTest::mouseClick(resize, Qt::LeftButton);
    QCOMPARE(bottom->maximum(), 7);
    // The value was 12, above the new maximum, so it is pulled back to 7 and the image moves with
    // it, to -7 * 9 = -63.
    QCOMPARE(bottom->value(), 7);
    QCOMPARE(image->x(), -63);
}

void FreeDrawCanvasPageTest::scrollingMovesTheCanvasByCells()
{
    auto *bottom = page->findChild<QScrollBar *>(QStringLiteral("SBarCanvasBottom"));
    auto *left = page->findChild<QScrollBar *>(QStringLiteral("SBarCanvasLeft"));
    // A page step and a single step move one cell each, so the two together give 2 * 9 = 18
    // pixels, and the one step on the left bar gives 17.
    bottom->triggerAction(QAbstractSlider::SliderPageStepAdd);
    bottom->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    left->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(image->pos(), QPoint(-18, -17));

    // Pointer positions stay relative to the canvas, wherever it lies.
    ChoosePen('#');
    Press(QPoint(100, 50));
    Release(QPoint(100, 50));
    QCOMPARE(Lines().at(2).at(11), QLatin1Char('#'));
}

void FreeDrawCanvasPageTest::clearTakesTheUpDownsForTheTextOnly_data()
{
    // The button and the menu item must have the same effect, so both run through one test body.
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("button") << false;
    QTest::newRow("pop-up item") << true;
}

void FreeDrawCanvasPageTest::clearTakesTheUpDownsForTheTextOnly()
{
    QFETCH(bool, fromMenu);
    ChoosePen('#');
    Press(QPoint(100, 50));
    Release(QPoint(100, 50));
    SetUpDowns(10, 5);
    if (fromMenu)
        page->findChild<QAction *>(QStringLiteral("MIClear"))->trigger();
    else
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("BtnCanvasClear")), Qt::LeftButton);
    // The picture keeps its 60 x 20 cells and only loses its strokes, while the text takes the new
    // 10 x 5. From here until the next resize the two differ in size.
    QCOMPARE(Picture(), GridPicture(60, 20));
    QCOMPARE(Lines(), FreeDrawBlankLines(10, 5));

    // Strokes outside the smaller text must still reach the picture and leave the text alone,
    // neither adding to it nor failing.
    Press(QPoint(100, 50)); // cell (11, 2): beyond the text's columns
    Release(QPoint(100, 50));
    QVERIFY(CellInked(Picture(), 11, 2));
    Press(QPoint(5, 90)); // cell (0, 5): below the text's lines
    Release(QPoint(5, 90));
    QVERIFY(CellInked(Picture(), 0, 5));
    QCOMPARE(Lines(), FreeDrawBlankLines(10, 5));

    // Resizing brings the two back to one size: 10 * 9 = 90 by 5 * 17 = 85 pixels.
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("BtnResizeCanvas")), Qt::LeftButton);
    QCOMPARE(Picture().size(), QSize(90, 85));
    QCOMPARE(Lines(), FreeDrawBlankLines(10, 5));
    QCOMPARE(page->PenText(), QStringLiteral("#"));
}

void FreeDrawCanvasPageTest::emptySizes_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QByteArray>("saved");
    // Three rows without columns are still three lines, each saved as a bare CR LF. Without rows
    // there are no lines, so the file is created but empty.
    QTest::newRow("no width") << 0 << 3 << QByteArray("\r\n\r\n\r\n");
    QTest::newRow("no height") << 5 << 0 << QByteArray();
}

void FreeDrawCanvasPageTest::emptySizes()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QByteArray, saved);
    SetUpDowns(w, h);
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("BtnResizeCanvas")), Qt::LeftButton);
    // A QImage with a zero side is null, yet the widget still takes the computed size, 0 x 51 or
    // 45 x 0.
    QVERIFY(Picture().isNull());
    QCOMPARE(image->size(), QSize(9 * w, 17 * h));
    // Clearing has to cope with the null picture too; the last check then shows that resize, clear
    // and save all passed without a message.
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("BtnCanvasClear")), Qt::LeftButton);
    const QString path = dir.filePath(QStringLiteral("empty.txt"));
    // The answer must be queued before the save that asks for it. Its first value says whether the
    // user accepted, its second is the chosen path.
    FileDialog::QueueAnswer({true, path, 1});
    page->BtnCanvasSaveClick();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saved);
    QVERIFY(MessageBox::TakeShown().isEmpty());
}

void FreeDrawCanvasPageTest::tooLargeIsRefusedBeforeAnythingChanges()
{
    ChoosePen('#');
    Press(QPoint(100, 50));
    Release(QPoint(100, 50));
    // The copies are taken before the refused clicks, so any partial change to picture or text
    // would show up below.
    const QImage before = Picture();
    const QStringList linesBefore = Lines();
    // 32767 * 32767 is over a thousand million cells, far past the limit of 1754480 named in the
    // message.
    SetUpDowns(32767, 32767);
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("BtnResizeCanvas")), Qt::LeftButton);
    // Clear sizes the text from the same numbers, so it has to refuse as well, which makes the
    // second of the two messages.
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("BtnCanvasClear")), Qt::LeftButton);

    const auto shown = MessageBox::TakeShown();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0).kind, MessageBox::Shown::Error);
    QCOMPARE(shown.at(0).text,
             QStringLiteral("A canvas of 32767 x 32767 cells is too large; width "
                            "times height may be at most 1754480 cells."));
    QCOMPARE(shown.at(1).kind, MessageBox::Shown::Error);
    QCOMPARE(Picture(), before);
    QCOMPARE(image->size(), QSize(540, 340));
    QCOMPARE(Lines(), linesBefore);
    QCOMPARE(page->findChild<QScrollBar *>(QStringLiteral("SBarCanvasBottom"))->maximum(), 12);
}

void FreeDrawCanvasPageTest::saveWritesCrLfLines()
{
    ChoosePen('#');
    Press(QPoint(100, 50));
    Release(QPoint(100, 50));
    SetUpDowns(3, 2);
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("BtnResizeCanvas")), Qt::LeftButton);
    // 20 / 9 is 2 and 17 / 17 is 1, the last cell of the 3 x 2 canvas. The first stroke, at (11,
    // 2), was cut off by the resize.
    Press(QPoint(20, 17)); // cell (2, 1)
    Release(QPoint(20, 17));

    // The name has no extension on purpose: the file is expected as art.txt, with the default
    // extension added.
    FileDialog::QueueAnswer({true, dir.filePath(QStringLiteral("art")), 1});
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("BtnCanvasSave")), Qt::LeftButton);

    const FileDialog::Request asked = FileDialog::LastRequest();
    QCOMPARE(asked.filters, QStringList {QStringLiteral("Text Documents (*.txt)")});
    QCOMPARE(asked.defaultExt, QStringLiteral("txt"));
    QVERIFY(asked.overwritePrompt);
    QFile file(dir.filePath(QStringLiteral("art.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Every line ends in CR LF, the last one too, and trailing blanks are kept, so each line takes
    // 3 + 2 bytes.
    QCOMPARE(file.readAll(), QByteArray("   \r\n  #\r\n"));
    QCOMPARE(Lines().size(), 2);
}

void FreeDrawCanvasPageTest::saveCancelledWritesNothing()
{
    FileDialog::QueueAnswer({false, dir.filePath(QStringLiteral("never.txt")), 1});
    // The count runs on across tests, so only the difference can be checked.
    const int before = FileDialog::DialogsShown();
    page->BtnCanvasSaveClick();
    QCOMPARE(FileDialog::DialogsShown(), before + 1);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("never.txt"))));
    QVERIFY(MessageBox::TakeShown().isEmpty());
}

void FreeDrawCanvasPageTest::saveFailureIsShown()
{
    // The directory "missing" is never created, so the file cannot be opened for writing.
    const QString path = dir.filePath(QStringLiteral("missing/art.txt"));
    FileDialog::QueueAnswer({true, path, 1});
    page->findChild<QAction *>(QStringLiteral("MISaveAs"))->trigger();
    const auto shown = MessageBox::TakeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).kind, MessageBox::Shown::Error);
    QCOMPARE(shown.at(0).text, QStringLiteral("Unable to write to ") + path + '.');
    QCOMPARE(Lines(), FreeDrawBlankLines(60, 20));
}

void FreeDrawCanvasPageTest::saveOnAFullDiskKeepsTheOldFileAndSaysSo()
{
    // 60 lines of 102 bytes: more than a full disk's last block holds.
    SetUpDowns(100, 60);
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("BtnResizeCanvas")), Qt::LeftButton);
    QCOMPARE(Lines().size(), 60);
    // 20 bytes repeated 20 times make 400 bytes, which are written before the room is limited.
    const QByteArray old = QByteArray("an earlier drawing\r\n").repeated(20);
    for (const FullDiskKind kind : FullDisk::AvailableKinds()) {
        FullDisk disk(kind);
        QVERIFY(disk.usable());
        const QString path = disk.filePath(QStringLiteral("art.txt"));
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        QCOMPARE(earlier.write(old), old.size());
        earlier.close();

        // The drawing needs 60 * 102 = 6120 bytes and gets room for 1024, so the save must fail
        // part of the way. The function hands its result back as text because a failing QCOMPARE
        // does a plain return, which does not fit a function that returns a string.
        const std::string shown = disk.RunWithRoom(1024, [&] {
            FileDialog::QueueAnswer({true, path, 1});
            page->findChild<QAction *>(QStringLiteral("MISaveAs"))->trigger();
            QStringList texts;
            for (const auto &message : MessageBox::TakeShown())
                texts.append(message.text);
            // Joining all the texts makes a second, unexpected message fail the comparison too.
            return texts.join(u'|').toStdString();
        });

        QCOMPARE(QString::fromStdString(shown), QStringLiteral("Unable to write to ") + path + '.');
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        // The earlier file must be unchanged byte for byte, so a save may not shorten or overwrite
        // it before the new content is completely written.
        QVERIFY(earlier.readAll() == old);
    }
}

// Start-up stopped after choosing the pen: the designed image, no grid, no text.
void FreeDrawCanvasPageTest::beforeSizingStrokesChangeTheCanvasOnly()
{
    // This destroys the page made by init, so image is looked up again below before it is used.
    page = std::make_unique<FreeDrawPage>();
    page->CreatePenButtons();
    image = page->findChild<FreeDrawImage *>(QStringLiteral("ImgFreeDraw"));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QImage white(377, 249, QImage::Format_RGB32);
    white.fill(Qt::white);
    QCOMPARE(Picture(), white);
    ChoosePen('#');
    Press(QPoint(100, 50));
    Release(QPoint(100, 50));
    QVERIFY(CellInked(Picture(), 11, 2));
    QCOMPARE(Lines(), QStringList {QString()});

    // No settings were loaded on this page, so the 60 x 20 comes from the values the spin boxes
    // start with.
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("BtnResizeCanvas")), Qt::LeftButton);
    QCOMPARE(Picture().size(), QSize(540, 340));
    QCOMPARE(Lines(), FreeDrawBlankLines(60, 20));
}

// A cell is 9 x 17 pixels with the grid line at its left and top.
void FreeDrawCanvasPageTest::strokeRepaintsOnlyItsCell()
{
    ChoosePen('W');
    PaintRecorder recorder(image);
    // Paint events left over from showing the window cover the whole image. They have to be
    // handled and then forgotten, or they would count against the stroke.
    QTRY_VERIFY(!image->visibleRegion().isEmpty());
    QApplication::processEvents();
    recorder.painted = QRegion();
    Press(QPoint(100, 50)); // cell (11, 2)
    Move(QPoint(200, 120)); // cell (22, 7)
    Release(QPoint(200, 120));
    // Qt paints later than the call that asks for it, so the region stays empty until the event
    // loop has run.
    QTRY_VERIFY(!recorder.painted.isEmpty());
    const QRegion cells = QRegion(11 * 9, 2 * 17, 9, 17) + QRegion(22 * 9, 7 * 17, 9, 17);
    // This check alone would pass if only one cell were painted, hence the two intersection checks
    // after it.
    QVERIFY2((recorder.painted - cells).isEmpty(), "painted beyond the two cells");
    QVERIFY(recorder.painted.intersects(QRect(11 * 9, 2 * 17, 9, 17)));
    QVERIFY(recorder.painted.intersects(QRect(22 * 9, 7 * 17, 9, 17)));
}

void FreeDrawCanvasPageTest::strokeRewritesOnlyItsCharacterOfTheView()
{
    ChoosePen('W');
    QTextDocument *view = page->findChild<QPlainTextEdit *>(QStringLiteral("MemoFreeDraw"))->document();
    struct Change {
        int position, removed, added;
    };
    QList<Change> changes;
    // contentsChange reports the position, the characters removed and those added, so replacing
    // the whole text would show up as a large change even if the result looked the same.
    connect(view, &QTextDocument::contentsChange, this, [&changes](int position, int removed, int added) {
        changes.append({position, removed, added});
    });
    Press(QPoint(100, 50)); // row 2, column 11
    Release(QPoint(100, 50));
    QCOMPARE(changes.size(), 1);
    // Two lines of 60 characters and their separators come first, so row 2 starts at 122 and
    // column 11 is at 133.
    QCOMPARE(changes[0].position, view->findBlockByNumber(2).position() + 11);
    QCOMPARE(changes[0].removed, 1);
    QCOMPARE(changes[0].added, 1);
    QCOMPARE(view->findBlockByNumber(2).text(), QString(11, ' ') + 'W' + QString(48, ' '));

    changes.clear();
    Press(QPoint(100, 50)); // the same character again changes nothing
    Release(QPoint(100, 50));
    QVERIFY(changes.isEmpty());
}

void FreeDrawCanvasPageTest::modifiersAndOtherButtonsDoNotStopAStroke_data()
{
    // The modifiers travel through the table as int and are turned back into Qt::KeyboardModifiers
    // when the events are sent.
    QTest::addColumn<int>("pressModifiers");
    QTest::addColumn<int>("moveModifiers");
    QTest::addColumn<bool>("secondButton");
    QTest::newRow("Shift at the press") << int(Qt::ShiftModifier) << 0 << false;
    QTest::newRow("Ctrl at the press") << int(Qt::ControlModifier) << 0 << false;
    QTest::newRow("Shift while moving") << 0 << int(Qt::ShiftModifier) << false;
    QTest::newRow("Shift and Alt throughout")
        << int(Qt::ShiftModifier | Qt::AltModifier) << int(Qt::ShiftModifier | Qt::AltModifier) << false;
    QTest::newRow("middle button pressed too") << 0 << 0 << true;
}

void FreeDrawCanvasPageTest::modifiersAndOtherButtonsDoNotStopAStroke()
{
    QFETCH(int, pressModifiers);
    QFETCH(int, moveModifiers);
    QFETCH(bool, secondButton);
    ChoosePen('#');
    QTest::mousePress(image, Qt::LeftButton, Qt::KeyboardModifiers(pressModifiers), QPoint(5, 20)); // cell (0, 1)
    if (secondButton)
        QTest::mousePress(image, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 20));
    // QTest::mouseMove takes no modifiers, so the more general mouseEvent is used instead of Move.
    QTest::mouseEvent(QTest::MouseMove, image, Qt::NoButton, Qt::KeyboardModifiers(moveModifiers),
                      QPoint(50, 20)); // cell (5, 1)
    if (secondButton)
        QTest::mouseRelease(image, Qt::MiddleButton, Qt::NoModifier, QPoint(50, 20));
    Release(QPoint(50, 20));
    // The result is the same for every row of the table: the pressed cell and the cell moved to,
    // with the four between them blank.
    QCOMPARE(Lines().at(1), QLatin1Char('#') + QString(4, ' ') + QLatin1Char('#') + QString(54, ' '));
    QVERIFY(CellInked(Picture(), 0, 1));
    QVERIFY(CellInked(Picture(), 5, 1));
}

// Black on the offscreen palette; any other colour would show in the darkest pixel.
void FreeDrawCanvasPageTest::charactersAreDrawnInTheTextColour()
{
    const QColor text = QGuiApplication::palette().color(QPalette::WindowText);
    ChoosePen('M');
    Press(QPoint(100, 50)); // cell (11, 2)
    Release(QPoint(100, 50));
    // One more than the largest 8-bit value, so the first pixel read always replaces it, even a
    // white one.
    int darkest = 256;
    QColor darkestColour;
    // The ranges leave out the grid lines, x 100 to 107 and y 35 to 50, so their grey cannot be
    // taken for ink.
    for (int y = 2 * 17 + 1; y < 3 * 17; ++y) {
        for (int x = 11 * 9 + 1; x < 12 * 9; ++x) {
            const QColor c = Picture().pixelColor(x, y);
            QCOMPARE(c.red(), c.green()); // no tint: only shades between ink and paper
            QCOMPARE(c.green(), c.blue());
            if (c.red() < darkest) {
                darkest = c.red();
                darkestColour = c;
            }
        }
    }
    // Smoothed edges are lighter than the ink, so the darkest pixel is the one that shows the pen
    // colour unmixed.
    QCOMPARE(darkestColour, text);
}

// Creates the QApplication that the widgets need and runs the private slots. The moc file is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(FreeDrawCanvasPageTest)
#include "FreeDrawCanvasPageTest.moc"
