/*
 * Shows the visual editor as a real window and checks how its RTF, HTML and picture pages behave
 * for a user: scrolling, selecting, copying, loading and covering. The tests render a picture with
 * CreateArt and, where positions or pixels matter, wait until the window is exposed before they
 * measure anything. Expected places are computed from font metrics and the document margin, and
 * colours are counted in grabbed images. The HTML test instead records the state of the progress
 * window and the view at each load signal, as both change before CreateArt returns.
 */
#include "EditorFixture.h"

#include "convert/ui/TfrmConvertImg.h"
#include "convert/ui/TfrmProcessing.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

namespace {
// A picture of many rows, so that the RTF page scrolls both ways.
Bitmap24 TallPicture()
{
    // Sixty pixels make 120 characters a row, and 300 rows exceed the height of the view. A single
    // colour keeps the rows alike, so rows are told apart by block number only.
    return PictureOf(60, 300, QList<QRgb>(60 * 300, 0x336699));
}

// The row of the page that the top left corner of the view shows.
int TopRow(QTextEdit *rtf)
{
    // The point may fall in the document's margin; cursorForPosition then gives the nearest text,
    // which is still the top row.
    return rtf->cursorForPosition(QPoint(2, 2)).blockNumber();
}

// The last row of the picture whose line the view shows whole at its bottom.
int BottomRow(QTextEdit *rtf)
{
    const QTextCursor bottom = rtf->cursorForPosition(QPoint(2, rtf->viewport()->height() - 2));
    const QTextBlock block = bottom.block();
    // A line cut off by the lower edge does not count as shown, so its predecessor is reported.
    const bool whole = rtf->cursorRect(QTextCursor(block)).bottom() < rtf->viewport()->height();
    // The document ends in an empty block after the last row. With 300 rows that is block 300, and
    // stepping back gives row 299. Block and picture row numbers otherwise agree.
    return block.text().isEmpty() || !whole ? block.blockNumber() - 1 : block.blockNumber();
}

// The pixels of a child as the window shows them.
QImage Shown(QWidget &window, QWidget *child)
{
    // The whole window is grabbed and the child's place cut out of it. Grabbing the child alone
    // would leave out a sibling painted over it or showing through it, which is what the callers
    // look for.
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

// How many pixels of a part of the view are plainly red, green or blue.
struct Channels {
    int red = 0, green = 0, blue = 0;
};

// Looks at the columns from up to but not including to, held within the image. Pale edge pixels of
// smoothed glyphs count for no channel: (255, 128, 128) is red above 150, but its green and blue
// are not below 90.
Channels ChannelsIn(const QImage &image, int from, int to)
{
    Channels counted;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = std::max(from, 0); x < std::min(to, image.width()); ++x) {
            const QColor c = image.pixelColor(x, y);
            counted.red += c.red() > 150 && c.green() < 90 && c.blue() < 90;
            counted.green += c.green() > 100 && c.red() < 90 && c.blue() < 90;
            counted.blue += c.blue() > 150 && c.red() < 90 && c.green() < 90;
        }
    }
    return counted;
}

QTextEdit *OpenRtf(TfrmConvertImg &editor, const rImgInfo &info)
{
    editor.CreateArt(info);
    editor.show();
    // Scroll ranges and text positions depend on the final layout, so the page is handed out only
    // once the window is exposed. Callers must check for null before using it.
    if (!QTest::qWaitForWindowExposed(&editor))
        return nullptr;
    return editor.findChild<QTextEdit *>("ReRtf");
}
} // namespace

class VisualEditorPagesTest : public QObject {
    Q_OBJECT

public:
    // Runs before Qt Test creates the application object, because the Web Engine behind the
    // editor's HTML view has to be set up by then.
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
        // Without a range to scroll, a value of 0 would prove nothing about where the page opens.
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
        // The second Ctrl+End starts at the end already and must leave the view there.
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
        // Rounded up to whole pixels, since the bar counts in those: a margin of 3.5 would allow
        // 4.
        const int margin = qCeil(rtf->document()->documentMargin());
        if (atEnd) {
            QVERIFY2(bar->value() >= bar->maximum() - margin, qPrintable(QString::number(bar->value())));
            QCOMPARE(BottomRow(rtf), picture.height() - 1);
        } else {
            QVERIFY2(bar->value() <= margin, qPrintable(QString::number(bar->value())));
            QCOMPARE(TopRow(rtf), 0);
        }
        // characterCount() includes the paragraph separator that closes the document, so the last
        // place a cursor can take is one less.
        QCOMPARE(rtf->textCursor().position(), atEnd ? rtf->document()->characterCount() - 1 : 0);
        QVERIFY(rtf->isReadOnly());
    }

    // The pairs' places come from the font's own advances, not from the view.
    void rtfPageShowsEachPairInItsColour()
    {
        ProgramFolder folder;
        FakeConvertorPage convertor;
        const Bitmap24 picture = PictureOf(3, 1, {0xFF0000, 0x00FF00, 0x0000FF});
        rImgInfo info = RecordFor(2, picture);
        // Two wide letters put plenty of ink into each pair, enough for the counts below.
        info.CustomChar = QStringLiteral("MM");
        info.FontSize = 14;
        EditorOnPage editor(convertor, folder.ini.get());
        QTextEdit *rtf = OpenRtf(editor, info);
        QVERIFY(rtf);
        QFont font(QStringLiteral("Courier New"));
        font.setPointSize(14);
        // Must be the font and size the page uses, or the computed cells drift away from the
        // pairs.
        const qreal pair = QFontMetricsF(font).horizontalAdvance(QStringLiteral("MM"));
        const qreal left = rtf->document()->documentMargin();
        const QImage shown = rtf->viewport()->grab().toImage();
        // Left edges are rounded up and right edges down, so a pixel column shared by two pairs
        // belongs to neither. With a margin of 4 and a pair 22.4 wide the cells are 4 to 26, 27 to
        // 48 and 49 to 71. A stray pixel of a neighbour's colour would fail the zero checks.
        const Channels cells[] = {
            ChannelsIn(shown, qCeil(left), qFloor(left + pair)),
            ChannelsIn(shown, qCeil(left + pair), qFloor(left + 2 * pair)),
            ChannelsIn(shown, qCeil(left + 2 * pair), qFloor(left + 3 * pair)),
        };
        QVERIFY(cells[0].red > 10 && cells[0].green == 0 && cells[0].blue == 0);
        QVERIFY(cells[1].green > 10 && cells[1].red == 0 && cells[1].blue == 0);
        QVERIFY(cells[2].blue > 10 && cells[2].red == 0 && cells[2].green == 0);
    }

    void rtfPageSelectsAndCopies_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("copied");
        // The final line break comes from the empty block after the last row, which Select All
        // takes in as well.
        QTest::newRow("Select All") << "select all"
                                    << "abab\nabab\n";
        // Three characters are one and a half pairs, so the selection ends inside the second
        // pixel's pair.
        QTest::newRow("Shift+Right three times") << "keys"
                                                 << "aba";
        QTest::newRow("click, then Shift+click") << "mouse"
                                                 << "aba";
    }

    void rtfPageSelectsAndCopies()
    {
        QFETCH(QString, how);
        QFETCH(QString, copied);
        ProgramFolder folder;
        FakeConvertorPage convertor;
        const Bitmap24 picture = PictureOf(2, 2, {0xFF0000, 0x00FF00, 0x00FF00, 0x0000FF});
        rImgInfo info = RecordFor(2, picture);
        info.FontSize = 14;
        EditorOnPage editor(convertor, folder.ini.get());
        QTextEdit *rtf = OpenRtf(editor, info);
        QVERIFY(rtf);
        rtf->setFocus();
        if (how == "select all") {
            QTest::keyClick(rtf, Qt::Key_A, Qt::ControlModifier);
        } else if (how == "keys") {
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(rtf, Qt::Key_Right, Qt::ShiftModifier);
        } else {
            QFont font(QStringLiteral("Courier New"));
            font.setPointSize(14);
            const QFontMetricsF metrics(font);
            const qreal margin = rtf->document()->documentMargin();
            const int y = qRound(margin + metrics.height() / 2);
            // One pixel inside the first character is nearer to its left side, so the cursor lands
            // before it.
            QTest::mouseClick(rtf->viewport(), Qt::LeftButton, {}, QPoint(qRound(margin + 1), y));
            // One pixel short of the third character's right side, so the Shift+click puts the
            // cursor behind that character and selects aba.
            const QPoint third(qRound(margin + metrics.horizontalAdvance(QStringLiteral("aba")) - 1), y);
            QTest::mouseClick(rtf->viewport(), Qt::LeftButton, Qt::ShiftModifier, third);
        }
        // Emptied first, so that text left from an earlier row cannot pass for the result of
        // Ctrl+C.
        QApplication::clipboard()->clear();
        QTest::keyClick(rtf, Qt::Key_C, Qt::ControlModifier);
        const QMimeData *data = QApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->text(), copied);
        // The rich text keeps the colours: read it back as a reader would.
        QVERIFY(data->hasHtml());
        QTextDocument back;
        back.setHtml(data->html());
        QTextCursor first(&back);
        // The format read is that of the character before the cursor, so the cursor first steps
        // over the first character.
        first.movePosition(QTextCursor::Right);
        QCOMPARE(first.charFormat().foreground().color(), QColor(Qt::red));
        if (how == "select all") {
            QTextCursor last(back.findBlockByNumber(1));
            // The same rule at the other end: at the end of the second row the cursor reports the
            // last character, which belongs to the blue pixel.
            last.movePosition(QTextCursor::EndOfBlock);
            QCOMPARE(last.charFormat().foreground().color(), QColor(Qt::blue));
        }
    }

    // A page too large to fill at once: the view opens on its first rows and
    // the scroll range is the whole page's from the start.
    void rtfPageOfManyRunsFillsWhole()
    {
        ProgramFolder folder;
        FakeConvertorPage convertor;
        const int width = 400, height = 600;
        QList<QRgb> pixels(width * height);
        // The fixed seed gives the same picture on every run. Random colours make neighbouring
        // pixels almost always differ, so nearly each of the 240,000 pairs is a run of its own.
        QRandomGenerator colours(7);
        for (QRgb &pixel : pixels)
            pixel = colours.generate() & 0xFFFFFF;
        const Bitmap24 picture = PictureOf(width, height, pixels);
        EditorOnPage editor(convertor, folder.ini.get());
        QTextEdit *rtf = OpenRtf(editor, RecordFor(2, picture));
        QVERIFY(rtf);
        // Read before the filling is waited for and compared again after it: a range that grew
        // with the rows would make the bar jump while the user scrolls.
        const int range = rtf->verticalScrollBar()->maximum();
        QVERIFY(range > 0);
        QCOMPARE(TopRow(rtf), 0);
        // Waits for 600 rows and the empty block that follows them, 601 in all, for up to 30
        // seconds.
        QTRY_COMPARE_WITH_TIMEOUT(rtf->document()->blockCount(), height + 1, 30000);
        QCOMPARE(rtf->verticalScrollBar()->maximum(), range);
        // Replacing each of 400 letters a by ab gives the 800 characters of a full row, so the
        // last row is complete and not merely present.
        QCOMPARE(rtf->document()->findBlockByNumber(height - 1).text(), QString(width, 'a').replace("a", "ab"));
        // Adding the rows must not carry the view along with it.
        QCOMPARE(rtf->verticalScrollBar()->value(), 0);
        QTest::keyClick(rtf, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(BottomRow(rtf), height - 1);
    }

    // The page is shown whole: while it loads the view stays hidden and the
    // progress window stays up, following the load to its end.
    void htmlPageLoadsBehindTheProgressWindow_data()
    {
        QTest::addColumn<bool>("recreate");
        QTest::newRow("first rendering") << false;
        QTest::newRow("re-creation in the open window") << true;
    }

    void htmlPageLoadsBehindTheProgressWindow()
    {
        QFETCH(bool, recreate);
        ProgramFolder folder;
        FakeConvertorPage convertor;
        const Bitmap24 picture = PictureOf(3, 2, QList<QRgb>(6, 0x00FF00));
        EditorOnPage editor(convertor, folder.ini.get());
        auto *view = editor.findChild<QWebEngineView *>("WBShowHtml");
        // What a user would see at the moment of one load signal; the signals come while the
        // rendering still runs, so the state has to be noted then and checked later.
        struct Seen {
            bool progressUp = false;
            bool viewHidden = false;
            QString label;
        };
        QList<Seen> progress;
        Seen finished;
        int loads = 0;
        const auto look = [&] {
            auto *processing = editor.findChild<TfrmProcessing *>();
            // isHidden() tells whether the view itself was hidden. isVisible() would be false as
            // well while the editor has not been shown, as in the first rendering.
            Seen seen {processing != nullptr, view->isHidden(), QString()};
            if (processing)
                seen.label = processing->findChild<QLabel *>("Label1")->text();
            return seen;
        };
        // Called once per row, right before the rendering to be observed, so that an earlier load
        // adds nothing to the list or to the count.
        const auto watch = [&] {
            progress.clear();
            connect(view, &QWebEngineView::loadProgress, &editor, [&] { progress.append(look()); });
            connect(view, &QWebEngineView::loadFinished, &editor, [&] {
                finished = look();
                ++loads;
            });
        };
        if (recreate) {
            editor.CreateArt(RecordFor(0, picture));
            editor.show();
            QVERIFY(QTest::qWaitForWindowExposed(&editor));
            // The first page has to be in place before watching starts, or its signals would mix
            // with those of the re-creation.
            QTRY_COMPARE_WITH_TIMEOUT(view->page()->url().isEmpty(), false, 60000);
            watch();
            editor.findChild<QPushButton *>("BtnReCreate")->click();
        } else {
            watch();
            editor.CreateArt(RecordFor(0, picture));
        }
        // The rendering returns with the page whole.
        QCOMPARE(loads, 1);
        // With no signal recorded the loop below would pass without checking anything.
        QVERIFY(!progress.isEmpty());
        for (const Seen &seen : progress) {
            QVERIFY(seen.progressUp);
            QVERIFY(seen.viewHidden);
        }
        QVERIFY(finished.progressUp);
        QCOMPARE(finished.label, QStringLiteral("100% Done..."));
        QVERIFY(!editor.IsRendering());
        // The progress window must be gone from the editor's children, not just hidden, or each
        // rendering would leave another one behind.
        QVERIFY(editor.findChildren<TfrmProcessing *>().isEmpty());
        QVERIFY(!view->isHidden());
    }

    // A drawing larger than the page on a red background: red seen in the
    // corner square or in the strip around the bottom bar is the drawing
    // showing through.
    void pictureCornerPanelsAreOpaque_data()
    {
        // Factors of 0 or 1 for the bar's maximum, since the maximum itself is known only after
        // layout.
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
        // This field keeps red in its lowest byte, the reverse of the picture's pixel values,
        // where red is 0xFF0000.
        info.BGColor = 0x000000FF; // red, a colour the window's style never uses
        EditorOnPage editor(convertor, folder.ini.get());
        editor.CreateArt(info);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto *bottom = editor.findChild<QScrollBar *>("SBarCanvasBottom");
        auto *left = editor.findChild<QScrollBar *>("SBarCanvasLeft");
        // Both bars enabled means the drawing overhangs the page both ways and so reaches under
        // the panels.
        QVERIFY(bottom->isEnabled() && left->isEnabled());
        bottom->setValue(scrollRight * bottom->maximum());
        left->setValue(scrollDown * left->maximum());

        // The drawing's red shows beside the panels, so none of it in them means they cover it.
        QVERIFY(PixelsOf(Shown(editor, &editor), qRgb(255, 0, 0)) > 0);
        auto *corner = editor.findChild<QFrame *>("PanelLD2");
        auto *strip = editor.findChild<QFrame *>("PanelLD");
        const QImage cornerShown = Shown(editor, corner);
        const QImage stripShown = Shown(editor, strip);
        // A null image has no pixels, so the counts of 0 below would hold for it without proof.
        QVERIFY(!cornerShown.isNull() && !stripShown.isNull());
        QCOMPARE(PixelsOf(cornerShown, qRgb(255, 0, 0)), 0);
        const QRgb window = editor.palette().color(QPalette::Window).rgb();
        // Stricter than the check for red: every pixel of the corner must have the window's
        // colour, which rules out black characters showing through too. The strip holds the scroll
        // bar with colours of its own, so it is checked for red alone.
        QCOMPARE(PixelsOf(cornerShown, window), cornerShown.width() * cornerShown.height());
        QCOMPARE(PixelsOf(stripShown, qRgb(255, 0, 0)), 0);
    }
};

QTEST_MAIN(VisualEditorPagesTest)
#include "VisualEditorPagesTest.moc"
