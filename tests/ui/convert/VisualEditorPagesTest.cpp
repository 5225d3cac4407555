#include "EditorFixture.h"

#include "convert/ui/TfrmConvertImg.h"

#include <QFrame>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

namespace {
// A picture of many rows, so that the RTF page scrolls both ways.
Bitmap24 TallPicture()
{
    return PictureOf(60, 300, QList<QRgb>(60 * 300, 0x336699));
}

// The row of the page that the top left corner of the view shows.
int TopRow(QTextEdit *rtf)
{
    return rtf->cursorForPosition(QPoint(2, 2)).blockNumber();
}

// The last row of the picture whose line the view shows whole at its bottom.
int BottomRow(QTextEdit *rtf)
{
    const QTextCursor bottom = rtf->cursorForPosition(QPoint(2, rtf->viewport()->height() - 2));
    const QTextBlock block = bottom.block();
    const bool whole = rtf->cursorRect(QTextCursor(block)).bottom() < rtf->viewport()->height();
    return block.text().isEmpty() || !whole ? block.blockNumber() - 1 : block.blockNumber();
}

// The pixels of a child as the window shows them.
QImage Shown(QWidget &window, QWidget *child)
{
    const QRect place(child->mapTo(&window, QPoint(0, 0)), child->size());
    return window.grab().toImage().copy(place).convertToFormat(QImage::Format_RGB32);
}

int PixelsOf(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}
} // namespace

class VisualEditorPagesTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { PrepareWebEngine(); }

private slots:
    void rtfPageOpensAtTheTop()
    {
        ProgramFolder folder;
        FakeConvertorPage convertor;
        const Bitmap24 picture = TallPicture();
        EditorOnPage editor(convertor, folder.ini.get());
        editor.CreateArt(RecordFor(2, picture));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto *rtf = editor.findChild<QTextEdit *>("ReRtf");
        QVERIFY(rtf->verticalScrollBar()->maximum() > 0);
        QCOMPARE(rtf->verticalScrollBar()->value(), 0);
        QCOMPARE(rtf->horizontalScrollBar()->value(), 0);
        QCOMPARE(TopRow(rtf), 0);
    }

    void rtfPageKeysMoveToTheStartAndTheEnd_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("atEnd");
        QTest::newRow("Ctrl+End") << QList<int> {Qt::Key_End} << true;
        QTest::newRow("Ctrl+End, Ctrl+Home") << QList<int> {Qt::Key_End, Qt::Key_Home} << false;
        QTest::newRow("Ctrl+Home at the start") << QList<int> {Qt::Key_Home} << false;
        QTest::newRow("Ctrl+End twice") << QList<int> {Qt::Key_End, Qt::Key_End} << true;
    }

    void rtfPageKeysMoveToTheStartAndTheEnd()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, atEnd);
        ProgramFolder folder;
        FakeConvertorPage convertor;
        const Bitmap24 picture = TallPicture();
        EditorOnPage editor(convertor, folder.ini.get());
        editor.CreateArt(RecordFor(2, picture));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto *rtf = editor.findChild<QTextEdit *>("ReRtf");
        rtf->setFocus();
        for (int key : keys)
            QTest::keyClick(rtf, Qt::Key(key), Qt::ControlModifier);
        // The view scrolls as far as the cursor, which leaves the document's
        // margin beyond the first or last row.
        QScrollBar *bar = rtf->verticalScrollBar();
        const int margin = qCeil(rtf->document()->documentMargin());
        if (atEnd) {
            QVERIFY2(bar->value() >= bar->maximum() - margin, qPrintable(QString::number(bar->value())));
            QCOMPARE(BottomRow(rtf), picture.height() - 1);
        } else {
            QVERIFY2(bar->value() <= margin, qPrintable(QString::number(bar->value())));
            QCOMPARE(TopRow(rtf), 0);
        }
        QCOMPARE(rtf->textCursor().position(), atEnd ? rtf->document()->characterCount() - 1 : 0);
        QVERIFY(rtf->isReadOnly());
    }

    // A drawing larger than the page on a red background: red seen in the
    // corner square or in the strip around the bottom bar is the drawing
    // showing through.
    void pictureCornerPanelsAreOpaque_data()
    {
        QTest::addColumn<int>("scrollRight");
        QTest::addColumn<int>("scrollDown");
        QTest::newRow("at the start") << 0 << 0;
        QTest::newRow("scrolled to the far corner") << 1 << 1;
        QTest::newRow("scrolled down") << 0 << 1;
    }

    void pictureCornerPanelsAreOpaque()
    {
        QFETCH(int, scrollRight);
        QFETCH(int, scrollDown);
        ProgramFolder folder;
        FakeConvertorPage convertor;
        const Bitmap24 picture = PictureOf(120, 90, QList<QRgb>(120 * 90, 0x000000));
        rImgInfo info = RecordFor(1, picture);
        info.BGColor = 0x000000FF; // red, a colour the window's style never uses
        EditorOnPage editor(convertor, folder.ini.get());
        editor.CreateArt(info);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto *bottom = editor.findChild<QScrollBar *>("SBarCanvasBottom");
        auto *left = editor.findChild<QScrollBar *>("SBarCanvasLeft");
        QVERIFY(bottom->isEnabled() && left->isEnabled());
        bottom->setValue(scrollRight * bottom->maximum());
        left->setValue(scrollDown * left->maximum());

        auto *corner = editor.findChild<QFrame *>("PanelLD2");
        auto *strip = editor.findChild<QFrame *>("PanelLD");
        const QImage cornerShown = Shown(editor, corner);
        QCOMPARE(PixelsOf(cornerShown, qRgb(255, 0, 0)), 0);
        const QRgb window = editor.palette().color(QPalette::Window).rgb();
        QCOMPARE(PixelsOf(cornerShown, window), cornerShown.width() * cornerShown.height());
        QCOMPARE(PixelsOf(Shown(editor, strip), qRgb(255, 0, 0)), 0);
    }
};

QTEST_MAIN(VisualEditorPagesTest)
#include "VisualEditorPagesTest.moc"
