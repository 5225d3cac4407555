/*
 * Tests the visual editor from first rendering to closing: the page it writes and shows,
 * re-creation at another size or with other options, the controls enabled per format, progress and
 * error handling, and the stored window state. Most tests hand a small picture to CreateArt, then
 * move the size slider, click the re-create button and read the page back from the Output folder.
 * Re-creation starts from the picture first handed over, and the panel's choices travel back to
 * the convertor page. Each test builds its own program folder and editor, and an old page must be
 * moved out before the next one can be identified.
 */
#include "EditorFixture.h"

#include "convert/ui/TfrmConvertImg.h"
#include "convert/ui/TfrmProcessing.h"
#include "platform/GlmError.h"
#include "platform/ui/MessageBox.h"
#include "tests/FolderEvents.h"
#include "tests/ui/InputFocus.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

namespace {
// Milliseconds, and only an upper limit: the waits end as soon as their condition holds, so the
// length costs time only when a load fails.
constexpr int kLoadTimeout = 60000;

// A text that ends in CR LF splits into one empty piece too many: "a", "b" and "" for two lines.
// That last piece is dropped, so the count equals the lines written. An unreadable file or an
// empty path gives no lines.
QStringList PageLines(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the last CR LF
    return lines;
}

// The page the last rendering wrote, moved out of the Output folder so the
// next rendering's page is again the only one there.
QString TakePage(const ProgramFolder &folder)
{
    // No page, or more than one, gives an empty path, which PageLines turns into an empty list.
    QDir output(folder.path("Output"));
    const QStringList pages = output.entryList({"*.html"}, QDir::Files);
    if (pages.size() != 1)
        return {};
    const QString taken = folder.path("taken.html");
    // QFile::rename does not overwrite, so the page taken earlier has to go first.
    QFile::remove(taken);
    QFile::rename(output.filePath(pages.first()), taken);
    return taken;
}

// The slider counts in tenths of the original size: 10 is factor 1 and 5 is factor 0.5. The click
// renders before it returns, so the new page can be read at once.
void Recreate(TfrmConvertImg &editor, int sizePosition)
{
    editor.findChild<QSlider *>("TBImgSize")->setValue(sizePosition);
    editor.findChild<QPushButton *>("BtnReCreate")->click();
}
} // namespace

class VisualEditorTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { PrepareWebEngine(); }

private slots:
    // Follows one page from the file to the browser view. The file is checked line by line first,
    // then the view must load that same file and show its text without the tags.
    void htmlConversionWritesAndShowsThePage()
    {
        ProgramFolder folder;
        FakeConvertorPage page;
        const Bitmap24 picture = PictureOf(3, 2, {0xFF0000, 0xFF0000, 0x0000FF, 0x0000FF, 0xFFFFFF, 0xFFFFFF});
        EditorOnPage editor(page, folder.ini.get());
        auto *view = editor.findChild<QWebEngineView *>("WBShowHtml");
        // The spy must exist before CreateArt, or a load that finishes early would be missed.
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        editor.CreateArt(RecordFor(0, picture));

        const QStringList pages = QDir(folder.path("Output")).entryList({"*.html"}, QDir::Files);
        QCOMPARE(pages.size(), 1);
        const QString file = folder.path("Output/" + pages.first());
        const QStringList lines = PageLines(file);
        // One header line, two picture rows and one closing line.
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines.at(0).contains(QStringLiteral("<title>Fixture</title>")));
        // A pixel takes two characters, so two red ones give "abab". The blue run covers the last
        // pixel of this row and the first of the next; its tag stays open across the line end and
        // is closed in the second row.
        QCOMPARE(lines.at(1), QStringLiteral("<Font Color=Red>abab</font><Font Color=Blue>ab"));
        QCOMPARE(lines.at(2), QStringLiteral("ab</font><Font Color=White>abab"));
        QCOMPARE(lines.at(3), QStringLiteral("</Font></Font></pre></div></body></html>"));

        editor.show();
        QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, kLoadTimeout);
        QCOMPARE(loaded.first().first().toBool(), true);
        QCOMPARE(view->url(), QUrl::fromLocalFile(file));
        QString shown;
        // The text arrives through a callback that may run later from the event loop, so the flag
        // tells when it can be compared.
        bool done = false;
        view->page()->toPlainText([&](const QString &text) {
            shown = text;
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, kLoadTimeout);
        QVERIFY2(shown.contains(QStringLiteral("ababab\nababab")), qPrintable(shown));
        QCOMPARE(view->page()->title(), QStringLiteral("Fixture"));
    }

    // Called directly, CreateArt lets the error out to its caller; the re-create button shows it
    // in a box instead. Either way the rendering flag, the progress window and the Output folder
    // must be left as if nothing had started.
    void firstRenderingWithoutTemplateFails()
    {
        ProgramFolder folder;
        QFile::remove(folder.path("Template.html"));
        const Bitmap24 picture = PictureOf(1, 1, {0x000000});
        TfrmConvertImg editor(nullptr, folder.ini.get());
        QVERIFY_THROWS_EXCEPTION(GlmError, editor.CreateArt(RecordFor(0, picture)));
        QVERIFY(!editor.IsRendering());
        QVERIFY(editor.findChildren<TfrmProcessing *>().isEmpty());
        QVERIFY(QDir(folder.path("Output")).isEmpty());
    }

    // The picture is 4 by 2 pixels with two characters per pixel, so factor 2 gives 2 * 2 = 4 rows
    // of 4 * 2 * 2 = 16 characters. In the last row compounding would give 2 rows of 8, since 0.5
    // and then 2 would only restore the original size.
    void recreateScalesTheHandedOverPicture_data()
    {
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("rowLength");
        QTest::newRow("factor 1") << QList<int> {10} << 2 << 8;
        QTest::newRow("factor 0 gives an empty page") << QList<int> {0} << 0 << 0;
        QTest::newRow("factor 0.5") << QList<int> {5} << 1 << 4;
        QTest::newRow("factor 2") << QList<int> {20} << 4 << 16;
        QTest::newRow("factor 0.5 twice never compounds") << QList<int> {5, 5} << 1 << 4;
        QTest::newRow("factor 2 after 0.5") << QList<int> {5, 20} << 4 << 16;
    }

    void recreateScalesTheHandedOverPicture()
    {
        QFETCH(QList<int>, positions);
        QFETCH(int, rows);
        QFETCH(int, rowLength);
        ProgramFolder folder;
        FakeConvertorPage page;
        const Bitmap24 picture = PictureOf(4, 2, QList<QRgb>(8, 0xFF0000));
        EditorOnPage editor(page, folder.ini.get());
        editor.CreateArt(RecordFor(0, picture));
        QStringList lines;
        for (int position : positions) {
            // On the first pass this clears away the page CreateArt wrote. On later passes the
            // folder is already empty and the call does nothing.
            TakePage(folder);
            Recreate(editor, position);
            lines = PageLines(TakePage(folder));
        }

        // The header and closing lines are there even with no rows, so factor 0 leaves two lines.
        // The header has index 0, which makes index rows the last picture row.
        QCOMPARE(lines.size(), rows + 2);
        if (rows > 0) {
            const QString lastRow = QString(lines.at(rows)).remove(QRegularExpression("<[^>]*>"));
            QCOMPARE(lastRow.size(), rowLength);
        }
        QCOMPARE(picture.size(), QSize(4, 2));
        QVERIFY(editor.findChild<QPushButton *>("BtnReCreate")->isEnabled());
        QVERIFY(!editor.IsRendering());
    }

    // Changes the panel after the first rendering and checks that re-creation both returns the
    // choices to the convertor page and uses them in the new header.
    void recreateHandsThePanelsChoicesBack()
    {
        ProgramFolder folder;
        FakeConvertorPage page;
        // Has to be set before CreateArt, which fills the panel from these options.
        page.options.FontIndex = 0;

        const Bitmap24 picture = PictureOf(2, 1, {0x000000, 0x000000});
        EditorOnPage editor(page, folder.ini.get());
        editor.CreateArt(RecordFor(0, picture));
        auto *fontName = editor.findChild<QComboBox *>("CbBFontName");
        auto *fontSize = editor.findChild<QComboBox *>("CbBFontSize");
        QCOMPARE(fontName->count(), 3);
        QCOMPARE(fontName->currentIndex(), 0);
        QCOMPARE(fontSize->currentText(), QStringLiteral("8"));
        QCOMPARE(editor.findChild<QComboBox *>("CBLineHeight")->currentText(), QStringLiteral("Normal"));

        fontName->setCurrentIndex(2);
        // An index, not a size: entry 11 of the list is 12 points. Line height entry 5 is likewise
        // "+2", which appears in the header as 120%.
        fontSize->setCurrentIndex(11);
        editor.findChild<QToolButton *>("SBBold")->setChecked(true);
        editor.findChild<QComboBox *>("CBLineHeight")->setCurrentIndex(5);
        TakePage(folder);
        Recreate(editor, 10);

        // A count of one shows that the first rendering handed nothing back.
        QCOMPARE(page.handedBack, 1);
        QCOMPARE(page.options.FontIndex, 2);
        QCOMPARE(page.fontSizes.value(page.options.FontSizeIndex), QStringLiteral("12"));
        QCOMPARE(page.options.Bold, true);
        QCOMPARE(page.options.Italic, false);
        QCOMPARE(LineHeightItems().value(page.options.LineHeightIndex), QStringLiteral("+2"));

        const QString header = PageLines(TakePage(folder)).value(0);
        QVERIFY(header.contains(QStringLiteral("Liberation Mono")));
        QVERIFY(header.contains(QStringLiteral("12pt")));
        QVERIFY(header.contains(QStringLiteral("120%")));
        QVERIFY(header.contains(QStringLiteral(" Bold\"")));
    }

    // A combo box selects its first item by itself once filled, so -1 has to be set explicitly to
    // survive the copy.
    void noSelectionInThePageCopiesAsNoSelection()
    {
        ProgramFolder folder;
        FakeConvertorPage page;
        page.options.FontIndex = -1;
        const Bitmap24 picture = PictureOf(1, 1, {0x000000});
        EditorOnPage editor(page, folder.ini.get());
        editor.CreateArt(RecordFor(0, picture));
        QCOMPARE(editor.findChild<QComboBox *>("CbBFontName")->currentIndex(), -1);
    }

    // Gray level applies to text alone, and line height to HTML and images. Text loses the font
    // controls, and only an image can go to the desktop.
    void eachFormatShowsItsPageAndControls_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<bool>("deskVisible");
        QTest::newRow("HTML") << 0 << "TsHtml" << QStringList {"LabelGray", "CbBGrayLevel"} << false;
        QTest::newRow("Image") << 1 << "TsImage" << QStringList {"LabelGray", "CbBGrayLevel"} << true;
        QTest::newRow("RTF") << 2 << "TsRtf" << QStringList {"Label3", "LabelGray", "CbBGrayLevel", "CBLineHeight"}
                             << false;
        QTest::newRow("Text") << 3 << "TSText"
                              << QStringList {"LabelFontName", "CbBFontName", "LabelFontSize", "CbBFontSize",
                                              "SBItalic",      "SBBold",      "Label3",        "CBLineHeight"}
                              << false;
    }

    void eachFormatShowsItsPageAndControls()
    {
        QFETCH(int, format);
        QFETCH(QString, page);
        QFETCH(QStringList, disabled);
        QFETCH(bool, deskVisible);
        ProgramFolder folder;
        FakeConvertorPage convertor;
        const Bitmap24 picture = PictureOf(2, 1, {0x000000, 0xFFFFFF});
        EditorOnPage editor(convertor, folder.ini.get());
        editor.CreateArt(RecordFor(std::uint8_t(format), picture));
        // Visibility is false for all children of a window that is not shown, so the button checks
        // below need this.
        editor.show();

        QCOMPARE(editor.findChild<QStackedWidget *>("PageControlMain")->currentWidget()->objectName(), page);
        const QStringList panel {"LabelImgSize", "TBImgSize",    "LabelFontName", "CbBFontName", "LabelFontSize",
                                 "CbBFontSize",  "SBItalic",     "SBBold",        "LabelGray",   "CbBGrayLevel",
                                 "Label3",       "CBLineHeight", "BtnReCreate"};
        for (const QString &name : panel) {
            auto *control = editor.findChild<QWidget *>(name);
            QVERIFY2(control, qPrintable(name));
            // Works in both directions: a control fails if it is listed but enabled, or unlisted
            // but disabled.
            QVERIFY2(control->isEnabled() != disabled.contains(name), qPrintable(name));
        }
        QCOMPARE(editor.findChild<QPushButton *>("BtnDesk")->isVisible(), deskVisible);
        QVERIFY(editor.findChild<QPushButton *>("Button1")->isVisible());
    }

    // Formats run from 0 to 3, so 7 matches none. The editor ignores it without an exception, a
    // page or a change of the shown tab.
    void unknownFormatBuildsNothing()
    {
        ProgramFolder folder;
        const Bitmap24 picture = PictureOf(1, 1, {0x000000});
        TfrmConvertImg editor(nullptr, folder.ini.get());
        editor.CreateArt(RecordFor(7, picture));
        QVERIFY(QDir(folder.path("Output")).isEmpty());
        QCOMPARE(editor.findChild<QStackedWidget *>("PageControlMain")->currentIndex(), 0);
        QVERIFY(!editor.IsRendering());
    }

    void failingRecreateReleasesProgressAndButton()
    {
        MessageBox::StartCapture();
        // A failing QVERIFY or QCOMPARE returns from the test at once; the guard still ends the
        // capture, so later tests are not affected.
        const auto stopCapture = qScopeGuard([] { MessageBox::StopCapture(); });
        ProgramFolder folder;
        FakeConvertorPage page;
        const Bitmap24 picture = PictureOf(2, 2, QList<QRgb>(4, 0x00FF00));
        EditorOnPage editor(page, folder.ini.get());
        editor.CreateArt(RecordFor(0, picture));
        // With the first page out of the way, the check for an empty Output folder can only be
        // failed by something the broken rendering left there.
        TakePage(folder);
        QFile::remove(folder.path("Template.html"));

        auto *button = editor.findChild<QPushButton *>("BtnReCreate");
        button->click();
        const auto boxes = MessageBox::TakeShown();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().kind, MessageBox::Shown::Error);
        QVERIFY2(boxes.first().text.contains(QStringLiteral("Template.html")), qPrintable(boxes.first().text));
        QVERIFY(button->isEnabled());
        QVERIFY(!editor.IsRendering());
        QVERIFY(editor.findChildren<TfrmProcessing *>().isEmpty());
        QVERIFY(QDir(folder.path("Output")).isEmpty());

        // With the template back the same editor re-creates its page.
        QVERIFY(QFile::copy(QStringLiteral(GLYPHMILL_RESOURCES "/Template.html"), folder.path("Template.html")));
        // The same button works again only because the failure above enabled it and ended the
        // rendering state.
        button->click();
        QVERIFY(MessageBox::TakeShown().isEmpty());
        QCOMPARE(QDir(folder.path("Output")).entryList({"*.html"}, QDir::Files).size(), 1);
    }

    // The first label seen is the text from before any row is done. With three rows the first one
    // completes a third, shown as 33%.
    void progressWindowShowsOnlyWhileRendering()
    {
        ProgramFolder folder;
        const Bitmap24 picture = PictureOf(1, 3, QList<QRgb>(3, 0x000000));
        TfrmConvertImg editor(nullptr, folder.ini.get());
        QStringList labels;
        // Each row lets pending events through, so a zero timer looks at the
        // progress window while the page is being built.
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, [&] {
            if (auto *progress = editor.findChild<TfrmProcessing *>())
                labels.append(progress->findChild<QLabel *>("Label1")->text());
        });
        watch.start();
        editor.CreateArt(RecordFor(0, picture));
        QVERIFY(!editor.IsRendering());
        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.first(), QStringLiteral("Processing..."));
        QVERIFY(labels.contains(QStringLiteral("33% Done...")));
    }

    // The state is written when an editor closes, by reject as well as by close, and applied when
    // the next one is constructed, before it is shown.
    void windowMaxCarriesToTheNextEditor()
    {
        ProgramFolder folder;
        {
            TfrmConvertImg first(nullptr, folder.ini.get());
            QVERIFY(!first.isMaximized());
            first.showMaximized();
            first.reject();
        }
        // The default is the opposite of the expected value here and in the second check, so a key
        // that was never written fails the test.
        QCOMPARE(folder.ini->ReadBool("ConvertImage", "WindowMax", false), true);
        {
            TfrmConvertImg second(nullptr, folder.ini.get());
            QVERIFY(second.windowState() & Qt::WindowMaximized);
            second.show();
            second.showNormal();
            second.close();
        }
        QCOMPARE(folder.ini->ReadBool("ConvertImage", "WindowMax", true), false);
        TfrmConvertImg third(nullptr, folder.ini.get());
        QVERIFY(!(third.windowState() & Qt::WindowMaximized));
    }

    // The program's settings are held from the start: the editor's key is
    // read from them, and its closing replaces the file once.
    void editorReadsItsKeyWithoutOpeningTheFileAndReplacesItOnce()
    {
        ProgramFolder folder;
        folder.ini->WriteBool("ConvertImage", "WindowMax", false);
        // The file's times must lie in an earlier clock tick than the reading.
        QTest::qWait(30);
        // FontSize is not in the file, so the default of 8 comes back; the call is there to have
        // the settings read before the watch.
        QCOMPARE(folder.ini->ReadInteger("ConvertImage", "FontSize", 8), 8);
        FolderEvents events(folder.dir.path());
        QVERIFY(events.usable());
        {
            // The inner scope ends the editor's life before the counts are taken, so anything its
            // destructor did to the file would be included.
            TfrmConvertImg editor(nullptr, folder.ini.get());
            editor.showMaximized();
            editor.reject();
        }
        const FolderEvents::Counts counts = events.Take("ASCII.ini");
        QCOMPARE(counts.opens, 0);
        // Saving writes a temporary file and moves it over the settings file, hence one opening of
        // the former and one replacement.
        QCOMPARE(counts.temporaryOpens, 1);
        QCOMPARE(counts.replacements, 1);
        // A new IniFile reads the value from disk and not from the settings object that wrote it.
        QCOMPARE(IniFile(folder.path("ASCII.ini")).ReadBool("ConvertImage", "WindowMax", false), true);
    }

    // A failed save on closing must not keep the window open: Escape still hides it, and the user
    // gets exactly one error box.
    void unwritableSettingsStillClose()
    {
        ProgramFolder folder;
        // A folder where the file should be fails for root too.
        QDir(folder.dir.path()).mkdir(QStringLiteral("blocked.ini"));
        IniFile blocked(folder.path("blocked.ini"));
        MessageBox::StartCapture();
        TfrmConvertImg editor(nullptr, &blocked);
        editor.show();
        QVERIFY(WaitForInputFocus(&editor));
        QTest::keyClick(&editor, Qt::Key_Escape);
        const auto shown = MessageBox::TakeShown();
        MessageBox::StopCapture();
        QVERIFY(!editor.isVisible());
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().kind, MessageBox::Shown::Error);
        QVERIFY(shown.first().text.startsWith(QStringLiteral("Unable to write to ")));
    }

    void closeButtonEndsWithCancel()
    {
        ProgramFolder folder;
        TfrmConvertImg editor(nullptr, folder.ini.get());
        // exec blocks in its own event loop, so the click is queued beforehand and delivered once
        // that loop runs. Placed after exec it would never be reached.
        QTimer::singleShot(0, [&] { editor.findChild<QPushButton *>("BtnClose")->click(); });
        QCOMPARE(editor.exec(), int(QDialog::Rejected));
        QCOMPARE(editor.windowTitle(), QStringLiteral("Visual Editor"));
    }
};

QTEST_MAIN(VisualEditorTest)
#include "VisualEditorTest.moc"
