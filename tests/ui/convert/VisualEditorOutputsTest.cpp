#include "EditorFixture.h"
#include "tests/convert/ReferenceDrawing.h"

#include "convert/ImageOutput.h"
#include "convert/ui/TfrmConvertImg.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

namespace {
// Moving the slider alone is not relied on; the button click starts the new rendering. In these
// tests position 10 keeps the picture at its size and position 0 shrinks it to nothing.
void Recreate(TfrmConvertImg &editor, int sizePosition)
{
    editor.findChild<QSlider *>("TBImgSize")->setValue(sizePosition);
    editor.findChild<QPushButton *>("BtnReCreate")->click();
}

// An empty memo yields a list with one empty string, not an empty list, so a test for no output
// has to compare the plain text instead.
QStringList MemoLines(TfrmConvertImg &editor)
{
    return editor.findChild<QPlainTextEdit *>("MemoTextShow")->toPlainText().split('\n');
}

QTextCharFormat FormatAt(QTextDocument *doc, int block, int column)
{
    QTextCursor cursor(doc->findBlockByNumber(block));
    // A cursor's charFormat() describes the character before it, so the cursor goes one place past
    // the wanted column: column 0 is read from position 1 of the block. The column must lie inside
    // the block, or the cursor runs on into the next one.
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column + 1);
    return cursor.charFormat();
}

QColor ColorAt(QTextDocument *doc, int block, int column)
{
    return FormatAt(doc, block, column).foreground().color();
}

Bitmap24 ShownDrawing(TfrmConvertImg &editor)
{
    // Images of different formats do not compare equal, so the grab is brought to the format of
    // the reference drawing first.
    return editor.findChild<QWidget *>("ImgDraw")->grab().toImage().convertToFormat(kBitmap24Format);
}
} // namespace

class VisualEditorOutputsTest : public QObject {
    Q_OBJECT

public:
    // Qt Test calls initMain() before it creates the application object, and Web Engine has to be
    // prepared before that point.
    static void initMain() { PrepareWebEngine(); }

private slots:
    void textOutputFillsTheMemo()
    {
        ProgramFolder folder;
        FakeConvertorPage convertor;
        // White, black and a light gray that lies on a ramp boundary.
        const Bitmap24 picture = PictureOf(3, 2, {0xFFFFFF, 0x000000, 0xCCCCCC, 0x000000, 0x000000, 0x000000});
        // Taken before the rendering, so the later comparisons can show that neither CreateArt nor
        // a re-creation alters the caller's pixels.
        const Bitmap24 original = picture.copy();
        EditorOnPage editor(convertor, folder.ini.get());
        editor.CreateArt(RecordFor(3, picture));
        QCOMPARE(editor.findChild<QComboBox *>("CbBGrayLevel")->currentText(), QStringLiteral("10 Levels"));
        // Each pixel becomes two characters, so 3 pixels make a row of 6: white gives blanks,
        // black MM and 0xCCCCCC the pair ;;.
        QCOMPARE(MemoLines(editor), (QStringList {"  MM;;", "MMMMMM"}));
        QCOMPARE(picture, original);

        // With the first choice of gray levels the light gray falls in with white, so its pair
        // turns from ;; into blanks.
        editor.findChild<QComboBox *>("CbBGrayLevel")->setCurrentIndex(0);
        Recreate(editor, 10);
        QCOMPARE(MemoLines(editor), (QStringList {"  MM  ", "MMMMMM"}));
        QCOMPARE(picture, original);
    }

    void textOutputOfAnEmptyPictureIsEmpty()
    {
        ProgramFolder folder;
        FakeConvertorPage convertor;
        const Bitmap24 picture = PictureOf(2, 2, QList<QRgb>(4, 0x000000));
        EditorOnPage editor(convertor, folder.ini.get());
        editor.CreateArt(RecordFor(3, picture));
        // The picture has 2x2 black pixels; it is the slider at 0 that leaves nothing to write.
        // The memo must be emptied, not left with the rows of the first rendering.
        Recreate(editor, 0);
        QCOMPARE(editor.findChild<QPlainTextEdit *>("MemoTextShow")->toPlainText(), QString());
    }

    void rtfOutputColoursEachPair()
    {
        ProgramFolder folder;
        FakeConvertorPage convertor;
        const Bitmap24 picture = PictureOf(2, 2, {0xFF0000, 0x00FF00, 0x00FF00, 0x0000FF});
        rImgInfo info = RecordFor(2, picture);
        info.FontName = QStringLiteral("DejaVu Sans Mono");
        info.FontSize = 10;
        info.Bold = true;
        info.Italic = true;
        EditorOnPage editor(convertor, folder.ini.get());
        editor.CreateArt(info);

        QTextEdit *rtf = editor.findChild<QTextEdit *>("ReRtf");
        QTextDocument *doc = rtf->document();
        // Two pixels with two characters each give four characters a row, and column c belongs to
        // pixel c / 2: columns 2 and 3 show the second pixel.
        QCOMPARE(doc->findBlockByNumber(0).text(), QStringLiteral("abab"));
        QCOMPARE(doc->findBlockByNumber(1).text(), QStringLiteral("abab"));
        const struct {
            int block, column;
            QColor color;
        } cells[] = {
            {0, 0, Qt::red},   {0, 1, Qt::red},   {0, 2, Qt::green}, {0, 3, Qt::green},
            {1, 0, Qt::green}, {1, 1, Qt::green}, {1, 2, Qt::blue},  {1, 3, Qt::blue},
        };
        for (const auto &cell : cells)
            QCOMPARE(ColorAt(doc, cell.block, cell.column), cell.color);
        const QFont shown = FormatAt(doc, 1, 3).font();
        QCOMPARE(shown.family(), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(shown.pointSize(), 10);
        QCOMPARE(shown.bold(), true);
        QCOMPARE(shown.italic(), true);
        QVERIFY(rtf->isReadOnly());
    }

    // Each pair is two whole characters, one of them beyond U+FFFF: the
    // runs of each row, read back fragment by fragment, against rows cut
    // from the text by code points here.
    void rtfOutputKeepsCharactersBeyondTheBasicPlaneWhole()
    {
        ProgramFolder folder;
        FakeConvertorPage convertor;
        const Bitmap24 picture = PictureOf(2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFF0000});
        rImgInfo info = RecordFor(2, picture);
        // Three code points but four UTF-16 units, because the emoji needs a surrogate pair.
        // Cutting the text by units would split it.
        info.CustomChar = QString::fromUcs4(U"a\U0001F600b", 3);
        EditorOnPage editor(convertor, folder.ini.get());
        editor.CreateArt(info);

        const auto text = [](std::u32string_view characters) {
            return QString::fromUcs4(characters.data(), qsizetype(characters.size()));
        };
        // The three characters repeat without restarting at a new row. The first row uses a,
        // emoji, b, a; the fifth character overall is then the emoji, which opens the second row.
        const QList<QPair<QString, QColor>> rows[] = {
            {{text(U"a\U0001F600"), Qt::red}, {text(U"ba"), Qt::green}},
            {{text(U"\U0001F600b"), Qt::blue}, {text(U"a\U0001F600"), Qt::red}},
        };
        QTextDocument *doc = editor.findChild<QTextEdit *>("ReRtf")->document();
        for (int row = 0; row < 2; ++row) {
            QList<QPair<QString, QColor>> runs;
            // Qt joins neighbouring text of equal format into one fragment. Neighbouring pixels
            // differ in colour here, so each pair is expected as one fragment of its own.
            for (auto it = doc->findBlockByNumber(row).begin(); !it.atEnd(); ++it)
                runs.append({it.fragment().text(), it.fragment().charFormat().foreground().color()});
            QCOMPARE(runs, rows[row]);
        }
    }

    void rtfRecreateTakesStyleFromThePanel()
    {
        ProgramFolder folder;
        FakeConvertorPage page;
        // The options start as bold and italic, so the plain style at the end can only come from
        // the buttons released below.
        page.options.Bold = true;
        page.options.Italic = true;
        const Bitmap24 picture = PictureOf(1, 1, {0x000000});
        EditorOnPage editor(page, folder.ini.get());
        editor.CreateArt(RecordFor(2, picture));
        editor.findChild<QToolButton *>("SBBold")->setChecked(false);
        editor.findChild<QToolButton *>("SBItalic")->setChecked(false);
        Recreate(editor, 10);
        const QFont shown = FormatAt(editor.findChild<QTextEdit *>("ReRtf")->document(), 0, 1).font();
        QCOMPARE(shown.bold(), false);
        QCOMPARE(shown.italic(), false);
        // The re-creation also writes the panel's choice back to the options of the convertor
        // page.
        QCOMPARE(page.options.Bold, false);
    }

    void imageOutputShowsTheDrawing()
    {
        ProgramFolder folder;
        FakeConvertorPage convertor;
        const Bitmap24 picture = PictureOf(3, 1, {0xFF0000, 0x00FF00, 0x0000FF});
        const rImgInfo info = RecordFor(1, picture);
        EditorOnPage editor(convertor, folder.ini.get());
        editor.CreateArt(info);

        // The expected image is drawn separately from the same picture and record, so the
        // comparison covers every pixel and not just the size.
        const QImage expected = drawnRowByRow(picture, info, QFont::PreferDefault);
        auto *drawing = editor.findChild<QWidget *>("ImgDraw");
        QCOMPARE(drawing->size(), expected.size());
        QCOMPARE(drawing->pos(), QPoint(0, 0));
        QCOMPARE(ShownDrawing(editor), expected);
        QVERIFY(!editor.findChild<QScrollBar *>("SBarCanvasBottom")->isEnabled());
        QVERIFY(!editor.findChild<QScrollBar *>("SBarCanvasLeft")->isEnabled());

        Recreate(editor, 0);
        // With nothing left of the picture, a 4x4 white drawing remains instead of an empty one.
        QCOMPARE(drawing->size(), QSize(4, 4));
        QCOMPARE(ShownDrawing(editor).pixelColor(1, 1), QColor(Qt::white));
    }

    void wideDrawingScrollsSideways()
    {
        ProgramFolder folder;
        FakeConvertorPage convertor;
        const Bitmap24 picture = PictureOf(200, 1, QList<QRgb>(200, 0x800000));
        EditorOnPage editor(convertor, folder.ini.get());
        editor.CreateArt(RecordFor(1, picture));
        editor.show();
        auto *page = editor.findChild<QWidget *>("TsImage");
        auto *drawing = editor.findChild<QWidget *>("ImgDraw");
        auto *bottom = editor.findChild<QScrollBar *>("SBarCanvasBottom");
        auto *left = editor.findChild<QScrollBar *>("SBarCanvasLeft");
        QVERIFY(drawing->width() > page->width());

        QVERIFY(bottom->isEnabled());
        // The range is the part that overhangs the page plus 50 pixels: a drawing 1200 wide on a
        // page 500 wide gives 750. At the far end the drawing's right edge thus stands 50 pixels
        // inside the page.
        QCOMPARE(bottom->maximum(), drawing->width() - page->width() + 50);
        QVERIFY(!left->isEnabled());
        bottom->setValue(bottom->maximum());
        // The drawing is moved against the bar, so a bar value of v puts its left edge at -v.
        QCOMPARE(drawing->x(), -bottom->maximum());

        // A wider window needs less scrolling: the position follows the maximum.
        editor.resize(editor.width() + 300, editor.height());
        QCOMPARE(bottom->maximum(), drawing->width() - page->width() + 50);
        QCOMPARE(bottom->value(), bottom->maximum());
        QCOMPARE(drawing->x(), -bottom->maximum());

        // A drawing that fits leaves the bar as it was.
        const int maximum = bottom->maximum();
        Recreate(editor, 0);
        QVERIFY(bottom->isEnabled());
        QCOMPARE(bottom->maximum(), maximum);
        QCOMPARE(drawing->x(), -maximum);
    }

    void tallDrawingScrollsUpAndDown()
    {
        ProgramFolder folder;
        FakeConvertorPage convertor;
        const Bitmap24 picture = PictureOf(1, 150, QList<QRgb>(150, 0x000080));
        EditorOnPage editor(convertor, folder.ini.get());
        editor.CreateArt(RecordFor(1, picture));
        editor.show();
        auto *page = editor.findChild<QWidget *>("TsImage");
        auto *drawing = editor.findChild<QWidget *>("ImgDraw");
        auto *left = editor.findChild<QScrollBar *>("SBarCanvasLeft");
        QVERIFY(left->isEnabled());
        // SBarCanvasLeft is the vertical bar and SBarCanvasBottom the horizontal one. The same 50
        // pixels are added to the height that overhangs, and the one pixel wide picture leaves the
        // horizontal bar disabled.
        QCOMPARE(left->maximum(), drawing->height() - page->height() + 50);
        QVERIFY(!editor.findChild<QScrollBar *>("SBarCanvasBottom")->isEnabled());
        left->setValue(40);
        QCOMPARE(drawing->pos(), QPoint(0, -40));
    }
};

QTEST_MAIN(VisualEditorOutputsTest)
#include "VisualEditorOutputsTest.moc"
