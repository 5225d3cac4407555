#include "app/ui/TfrmMain.h"
#include "freedraw/ui/FreeDrawImage.h"
#include "platform/AppPath.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {
constexpr int kCellW = 9;
constexpr int kCellH = 17;
constexpr int kColumns = 60; // the canvas of a first start
constexpr int kRows = 20;

// Where a cursor's picture touches the paper: both the pencil and the
// eraser point down and to the left, so it is their lowest inked pixel
// (the leftmost of them), found in the picture the cursor shows.
QPoint TipPixel(const QCursor &cursor)
{
    const QImage picture = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = picture.height() - 1; y >= 0; --y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) >= 128)
                return QPoint(x, y);
    return QPoint(-1, -1);
}

QPoint CellMiddle(QPoint cell)
{
    return QPoint(cell.x() * kCellW + 4, cell.y() * kCellH + 8);
}

bool OnCanvas(QPoint cell)
{
    return cell.x() >= 0 && cell.x() < kColumns && cell.y() >= 0 && cell.y() < kRows;
}
} // namespace

// The program's own cursors on the Free Draw canvas of the main window: a
// press places its character in the cell under the tip of the pencil, or
// blanks the cell under the eraser's rubbing edge.
class FreeDrawTipTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<TfrmMain> mWindow;
    FreeDrawImage *mImage = nullptr;

    // Presses where the pointer must be for the cursor's tip to touch `at`.
    void PressWithTip(QPoint at)
    {
        const QCursor cursor = mImage->cursor();
        QVERIFY2(cursor.shape() == Qt::BitmapCursor, "the canvas shows no cursor of the program");
        const QPoint pointer = at - (TipPixel(cursor) - cursor.hotSpot());
        QTest::mousePress(mImage, Qt::LeftButton, Qt::NoModifier, pointer);
        QTest::mouseRelease(mImage, Qt::LeftButton, Qt::NoModifier, pointer);
    }

    QStringList Lines() const
    {
        return mWindow->findChild<QPlainTextEdit *>(QStringLiteral("MemoFreeDraw"))->toPlainText().split('\n');
    }

    QChar CharAt(QPoint cell) const { return Lines().at(cell.y()).at(cell.x()); }

private slots:
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        QDir resources(QStringLiteral(GLYPHMILL_RESOURCES));
        for (const QString &name : resources.entryList(QDir::Files))
            QVERIFY(QFile::copy(resources.filePath(name), mDir->filePath(name)));
        SetAppPathForTesting(mDir->path());
        MessageBox::StartCapture();
        Cursors::Remove(1);
        Cursors::Remove(2);
        mWindow = std::make_unique<TfrmMain>();
        mWindow->show();
        QTest::mouseClick(mWindow->findChild<QLabel *>(QStringLiteral("ImgBtn3")), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(mWindow.get()));
        mImage = mWindow->findChild<FreeDrawImage *>(QStringLiteral("ImgFreeDraw"));
        QVERIFY(mImage);
        QCOMPARE(Lines().size(), kRows);
    }

    void cleanup()
    {
        mWindow.reset();
        MessageBox::StopCapture();
        SetAppPathForTesting({});
        mDir.reset();
    }

    void cursorsAreThePrograms()
    {
        QCOMPARE(mImage->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(mImage->cursor().pixmap().toImage(), Cursors::Find(1)->pixmap().toImage());
        QTest::mouseClick(mWindow->findChild<QToolButton *>(QStringLiteral("SBErase")), Qt::LeftButton);
        QCOMPARE(mImage->cursor().pixmap().toImage(), Cursors::Find(2)->pixmap().toImage());
    }

    void penPaintsTheCellUnderItsTip_data()
    {
        QTest::addColumn<QPoint>("cell");
        QTest::newRow("top left") << QPoint(0, 0);
        QTest::newRow("inside") << QPoint(11, 4);
        QTest::newRow("top right") << QPoint(59, 0);
        QTest::newRow("bottom left") << QPoint(0, 19);
        QTest::newRow("bottom right") << QPoint(59, 19);
    }

    void penPaintsTheCellUnderItsTip()
    {
        QFETCH(QPoint, cell);
        PressWithTip(CellMiddle(cell));
        QStringList expected(kRows, QString(kColumns, ' '));
        expected[cell.y()][cell.x()] = '"'; // the first start's pen
        QCOMPARE(Lines(), expected);
    }

    void eraserBlanksTheCellUnderItsRubbingEdge_data() { penPaintsTheCellUnderItsTip_data(); }

    void eraserBlanksTheCellUnderItsRubbingEdge()
    {
        QFETCH(QPoint, cell);
        QList<QPoint> around;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (OnCanvas(cell + QPoint(dx, dy)))
                    around.append(cell + QPoint(dx, dy));
        for (const QPoint neighbour : around)
            PressWithTip(CellMiddle(neighbour));
        for (const QPoint neighbour : around)
            QCOMPARE(CharAt(neighbour), QLatin1Char('"'));

        QTest::mouseClick(mWindow->findChild<QToolButton *>(QStringLiteral("SBErase")), Qt::LeftButton);
        PressWithTip(CellMiddle(cell));
        for (const QPoint neighbour : around)
            QCOMPARE(CharAt(neighbour), neighbour == cell ? QLatin1Char(' ') : QLatin1Char('"'));
    }

    // The canvas shows the character where the text has it.
    void theCanvasInksTheSameCell()
    {
        const QPoint cell(30, 10);
        const QImage before = mImage->Picture();
        PressWithTip(CellMiddle(cell));
        const QImage after = mImage->Picture();
        QRect changed;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        QVERIFY(!changed.isEmpty());
        QVERIFY(QRect(cell.x() * kCellW + 1, cell.y() * kCellH + 1, kCellW - 1, kCellH - 1).contains(changed));
    }
};

QTEST_MAIN(FreeDrawTipTest)
#include "FreeDrawTipTest.moc"
