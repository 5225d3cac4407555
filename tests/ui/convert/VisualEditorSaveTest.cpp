/*
 * Drives the save and wallpaper buttons of the visual editor and checks the files, dialog
 * requests, error boxes and desktop settings that result. A typical test builds an editor that has
 * already rendered a small picture in one format, queues the answer the file dialog will give,
 * clicks the button and inspects the "saved" folder. Dialog answers and message boxes go through
 * static calls, so an answer must be queued before the click, and boxes a test expects must be
 * taken before cleanup checks for leftovers. The wallpaper tests redirect gsettings to a temporary
 * configuration through environment variables before they touch it.
 */
#include "EditorFixture.h"

#include "convert/ui/TfrmConvertImg.h"
#include "platform/GlmError.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"

#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

namespace {
// A file that cannot be opened reads the same as an empty one, so a test that expects empty
// content has to check separately that the file exists.
QByteArray FileBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives an empty path unless the Output folder holds exactly one page. FileBytes turns that empty
// path into empty bytes, which the callers' checks then catch.
QString OnlyPage(const ProgramFolder &folder)
{
    const QStringList pages = QDir(folder.path("Output")).entryList({"*.html"}, QDir::Files);
    return pages.size() == 1 ? folder.path("Output/" + pages.first()) : QString();
}

// The click runs the whole save before it returns, so the answer must already be queued. The
// filter index counts from 1: for pictures 1 is JPEG, 2 is GIF and 3 is BMP.
void SaveAs(TfrmConvertImg &editor, const QString &fileName, int filterIndex = 1)
{
    FileDialog::QueueAnswer({true, fileName, filterIndex});
    editor.findChild<QPushButton *>("Button1")->click();
}

// The editor and the folder of one save test: a small picture rendered in
// the given format, with a "saved" folder for what the dialog names.
struct SaveFixture {
    // The editor is the last member because it is built from the convertor and the settings.
    // Members are destroyed in reverse, so it also goes first, while the picture and the folder
    // still exist. By the end of the constructor the first rendering is done and the editor is
    // ready to save.
    explicit SaveFixture(std::uint8_t format)
        : picture(PictureOf(2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF})), editor(convertor, folder.ini.get())
    {
        QDir(folder.dir.path()).mkdir(QStringLiteral("saved"));
        editor.CreateArt(RecordFor(format, picture));
    }
    // An empty name gives the path of the "saved" folder itself, which is how the tests list it.
    QString saved(const QString &name) const { return folder.path("saved/" + name); }

    ProgramFolder folder;
    FakeConvertorPage convertor;
    Bitmap24 picture;
    EditorOnPage editor;
};

// Asks the gsettings tool in a child process, which inherits this process's environment; the
// redirecting variables must therefore be set before the call. The tool prints a string value in
// single quotes, and these stay in the result. If the tool cannot run, the result is empty.
QString GSettingsValue(const QString &key)
{
    QProcess gsettings;
    gsettings.start(QStringLiteral("gsettings"), {"get", "org.gnome.desktop.background", key});
    gsettings.waitForFinished();
    return QString::fromUtf8(gsettings.readAllStandardOutput()).trimmed();
}
} // namespace

class VisualEditorSaveTest : public QObject {
    Q_OBJECT

public:
    // Qt Test calls initMain before it creates the application object, which is the time for
    // WebEngine settings that must come first.
    static void initMain() { PrepareWebEngine(); }

private slots:
    void init() { MessageBox::StartCapture(); }
    // Runs after every test and every data row. An error box nobody took fails the test here, so a
    // test that expects one must call TakeShown itself, and a test that expects silence needs no
    // check of its own.
    void cleanup()
    {
        QVERIFY(MessageBox::TakeShown().isEmpty());
        MessageBox::StopCapture();
    }

    // An .html ending counts in any letter case and is kept as typed. Any other ending stays and
    // gets .html added, so "page.htm" becomes "page.htm.html".
    void htmlCopiesThePageUnderTheHtmlName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "page"
                                      << "page.html";
        QTest::newRow("lower case") << "page.html"
                                    << "page.html";
        QTest::newRow("upper case") << "page.HTML"
                                    << "page.HTML";
        QTest::newRow("mixed case") << "page.Html"
                                    << "page.Html";
        QTest::newRow("short extension") << "page.htm"
                                         << "page.htm.html";
    }

    void htmlCopiesThePageUnderTheHtmlName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        SaveFixture fixture(0);
        SaveAs(fixture.editor, fixture.saved(typed));

        const FileDialog::Request asked = FileDialog::LastRequest();
        QCOMPARE(asked.filters, QStringList {"Web page, HTML file (*.html)"});
        // The request names no default extension, so the ending found on the written file is the
        // editor's own addition.
        QCOMPARE(asked.defaultExt, QString());
        QVERIFY(asked.overwritePrompt);
        QCOMPARE(QDir(fixture.saved({})).entryList(QDir::Files), QStringList {written});
        const QByteArray page = FileBytes(OnlyPage(fixture.folder));
        // Without this check a missing page and a missing copy would both read as empty bytes and
        // compare equal.
        QVERIFY(!page.isEmpty());
        QCOMPARE(FileBytes(fixture.saved(written)), page);

        // The dialog opens next with the name as extended.
        FileDialog::QueueAnswer({false, {}, 1});
        fixture.editor.findChild<QPushButton *>("Button1")->click();
        QCOMPARE(FileDialog::LastRequest().fileName, fixture.saved(written));
    }

    // With the rendered page gone there is nothing to copy. That no box appears is proved by
    // cleanup, not by a line in this test.
    void htmlCopyFailureIsSilent()
    {
        SaveFixture fixture(0);
        QFile::remove(OnlyPage(fixture.folder));
        SaveAs(fixture.editor, fixture.saved("page"));
        QVERIFY(QDir(fixture.saved({})).isEmpty());
    }

    // Here the ending must match the filter's exactly, letter case included: "art.JPG" under the
    // JPEG filter becomes "art.JPG.jpg", unlike the HTML names. The filter also outranks the typed
    // ending, so "art.bmp" under filter 2 is a GIF called "art.bmp.gif".
    void pictureTakesTheFiltersExtension_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("jpeg, no extension") << 1 << "art"
                                            << "art.jpg" << QByteArray("jpeg");
        QTest::newRow("jpeg, its extension") << 1 << "art.jpg"
                                             << "art.jpg" << QByteArray("jpeg");
        QTest::newRow("jpeg, upper case") << 1 << "art.JPG"
                                          << "art.JPG.jpg" << QByteArray("jpeg");
        QTest::newRow("gif named bmp") << 2 << "art.bmp"
                                       << "art.bmp.gif" << QByteArray("gif");
        QTest::newRow("bitmap") << 3 << "art.bmp"
                                << "art.bmp" << QByteArray("bmp");
    }

    void pictureTakesTheFiltersExtension()
    {
        QFETCH(int, filter);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        SaveFixture fixture(1);
        SaveAs(fixture.editor, fixture.saved(typed), filter);

        QCOMPARE(FileDialog::LastRequest().filters,
                 (QStringList {"JPEG Image (*.jpg)", "Gif Image (*.gif)", "BMP Image (*.bmp)"}));
        QCOMPARE(QDir(fixture.saved({})).entryList(QDir::Files), QStringList {written});
        // QImageReader examines the file's content, so the format shows that the bytes follow the
        // filter and not just the name.
        QImageReader reader(fixture.saved(written));
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.size(), fixture.editor.findChild<QWidget *>("ImgDraw")->size());
    }

    // The first dialog opens with filter 1 and no name. After a save the next one offers the
    // filter used and the name as typed: "art", although the file is "art.gif". The HTML save
    // differs in that it offers the extended name.
    void pictureDialogKeepsNameAndFilter()
    {
        SaveFixture fixture(1);
        FileDialog::QueueAnswer({false, {}, 1});
        fixture.editor.findChild<QPushButton *>("Button1")->click();
        QCOMPARE(FileDialog::LastRequest().filterIndex, 1);
        QCOMPARE(FileDialog::LastRequest().fileName, QString());

        SaveAs(fixture.editor, fixture.saved("art"), 2);
        FileDialog::QueueAnswer({false, {}, 1});
        fixture.editor.findChild<QPushButton *>("Button1")->click();
        QCOMPARE(FileDialog::LastRequest().filterIndex, 2);
        QCOMPARE(FileDialog::LastRequest().fileName, fixture.saved("art"));
        QCOMPARE(QDir(fixture.saved({})).entryList(QDir::Files), QStringList {"art.gif"});
    }

    // The default extension goes only to a name without one. "notes.doc" is kept and still
    // receives RTF or plain text, since the content follows the rendered format and not the name.
    void rtfAndTextKeepTheirNames_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("defaultExt");
        QTest::newRow("rtf, no extension") << 2 << "notes"
                                           << "notes.rtf"
                                           << "rtf";
        QTest::newRow("rtf, another extension") << 2 << "notes.doc"
                                                << "notes.doc"
                                                << "rtf";
        QTest::newRow("text, no extension") << 3 << "notes"
                                            << "notes.txt"
                                            << "txt";
        QTest::newRow("text, another extension") << 3 << "notes.doc"
                                                 << "notes.doc"
                                                 << "txt";
    }

    void rtfAndTextKeepTheirNames()
    {
        QFETCH(int, format);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QString, defaultExt);
        // The braces matter: with parentheses this line would declare a function taking a
        // parameter called format instead of creating the fixture.
        SaveFixture fixture {std::uint8_t(format)};
        SaveAs(fixture.editor, fixture.saved(typed));
        QCOMPARE(FileDialog::LastRequest().defaultExt, defaultExt);
        QCOMPARE(QDir(fixture.saved({})).entryList(QDir::Files), QStringList {written});
        const QByteArray bytes = FileBytes(fixture.saved(written));
        if (format == 2)
            QVERIFY(bytes.startsWith("{\\rtf1"));
        else
            QCOMPARE(bytes, QByteArray("wwww\r\nww  \r\n"));
    }

    void textSavesTheUsersEdits()
    {
        SaveFixture fixture(3);
        auto *memo = fixture.editor.findChild<QPlainTextEdit *>("MemoTextShow");
        QVERIFY(!memo->isReadOnly());
        memo->setPlainText(QStringLiteral("first\nsecond, \u00e9dited\n\nlast"));
        SaveAs(fixture.editor, fixture.saved("edited.txt"));
        // The file is UTF-8 with CR LF line ends, and the last line is ended too. The literal is
        // split after \xa9 because the "d" that follows is a hex digit and would be read as part
        // of the escape.
        QCOMPARE(FileBytes(fixture.saved("edited.txt")),
                 QByteArray("first\r\nsecond, \xc3\xa9"
                            "dited\r\n\r\nlast\r\n"));
    }

    // The break after the last line ends that line; it starts no line of its
    // own, as the memo counts its lines.
    void textSavesTheMemosLines_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("one line") << "ab" << QByteArray("ab\r\n");
        QTest::newRow("break after the last line") << "ab\ncd\n" << QByteArray("ab\r\ncd\r\n");
        QTest::newRow("blank last line") << "ab\n\n" << QByteArray("ab\r\n\r\n");
        QTest::newRow("only a break") << "\n" << QByteArray("\r\n");
    }

    void textSavesTheMemosLines()
    {
        QFETCH(QString, memo);
        QFETCH(QByteArray, file);
        SaveFixture fixture(3);
        fixture.editor.findChild<QPlainTextEdit *>("MemoTextShow")->setPlainText(memo);
        SaveAs(fixture.editor, fixture.saved("memo.txt"));
        // Needed for the empty memo, where FileBytes would return the same empty result if no file
        // had been written.
        QVERIFY(QFile::exists(fixture.saved("memo.txt")));
        QCOMPARE(FileBytes(fixture.saved("memo.txt")), file);
    }

    // A picture halved to no columns keeps half its rows: each is an empty
    // line of the saved file, the last one too.
    void textOfEmptyRowsSavesEveryRow_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("one row") << 1;
        QTest::newRow("three rows") << 3;
    }

    // Slider position 5 is a factor of 0.5, so the single column shrinks to none and 2 * rows
    // becomes rows: six rows leave three. For one row the memo has a single block, as a cleared
    // memo does, yet the file must hold one line end instead of nothing.
    void textOfEmptyRowsSavesEveryRow()
    {
        QFETCH(int, rows);
        ProgramFolder folder;
        FakeConvertorPage convertor;
        QDir(folder.dir.path()).mkdir(QStringLiteral("saved"));
        const Bitmap24 picture = PictureOf(1, 2 * rows, QList<QRgb>(2 * rows, 0x000000));
        EditorOnPage editor(convertor, folder.ini.get());
        editor.CreateArt(RecordFor(3, picture));
        editor.findChild<QSlider *>("TBImgSize")->setValue(5);
        editor.findChild<QPushButton *>("BtnReCreate")->click();
        QCOMPARE(editor.findChild<QPlainTextEdit *>("MemoTextShow")->blockCount(), rows);
        const QString saved = folder.path("saved/empty.txt");
        SaveAs(editor, saved);
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        int lines = 0;
        while (!file.atEnd()) {
            QCOMPARE(file.readLine(), QByteArray("\r\n"));
            ++lines;
        }
        QCOMPARE(lines, rows);
    }

    void cancelWritesNothingAndKeepsTheName()
    {
        SaveFixture fixture(3);
        SaveAs(fixture.editor, fixture.saved("a.txt"));
        QFile::remove(fixture.saved("a.txt"));
        // The cancelled answer carries a different name on purpose: "b.txt" must be neither
        // written nor remembered. Since "a.txt" was removed just before, the folder stays empty
        // only if the cancel wrote nothing.
        FileDialog::QueueAnswer({false, fixture.saved("b.txt"), 1});
        fixture.editor.findChild<QPushButton *>("Button1")->click();
        QVERIFY(QDir(fixture.saved({})).isEmpty());
        FileDialog::QueueAnswer({false, {}, 1});
        fixture.editor.findChild<QPushButton *>("Button1")->click();
        QCOMPARE(FileDialog::LastRequest().fileName, fixture.saved("a.txt"));
    }

    // HTML has no row, as its failed copy shows no box. The filter matters for the picture rows;
    // RTF and text simply use 1.
    void writeErrorsShowInTheErrorBox_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("filter");
        QTest::newRow("jpeg") << 1 << 1;
        QTest::newRow("gif") << 1 << 2;
        QTest::newRow("bitmap") << 1 << 3;
        QTest::newRow("rtf") << 2 << 1;
        QTest::newRow("text") << 3 << 1;
    }

    // The error stays inside the handler: the error box names the file, and
    // the next save of the same output works.
    void writeErrorsShowInTheErrorBox()
    {
        QFETCH(int, format);
        QFETCH(int, filter);
        SaveFixture fixture {std::uint8_t(format)};
        SaveAs(fixture.editor, fixture.saved("missing/folder/out"), filter);
        // Taking the boxes also clears them, so cleanup will complain only about a box from the
        // second save.
        const auto boxes = MessageBox::TakeShown();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().kind, MessageBox::Shown::Error);
        QVERIFY2(boxes.first().text.contains(fixture.saved("missing/folder/out")), qPrintable(boxes.first().text));
        QVERIFY(QDir(fixture.saved({})).isEmpty());

        SaveAs(fixture.editor, fixture.saved("again"), filter);
        QCOMPARE(QDir(fixture.saved({})).entryList(QDir::Files).size(), 1);
    }

    void desktopGetsTheDrawingAsWallpaper()
    {
        QTemporaryDir config;
        // The keyfile backend keeps its values under XDG_CONFIG_HOME, so the test changes a
        // temporary folder and not the settings of whoever runs it.
        qputenv("GSETTINGS_BACKEND", "keyfile");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        SaveFixture fixture(1);
        auto *desk = fixture.editor.findChild<QPushButton *>("BtnDesk");
        desk->click();

        const QString bitmap = fixture.folder.path("GLMDesktop.bmp");
        QImageReader first(bitmap);
        QCOMPARE(first.format(), QByteArray("bmp"));
        QCOMPARE(first.size(), fixture.editor.findChild<QWidget *>("ImgDraw")->size());
        // The quotes belong to the expected value because gsettings prints them.
        const QString uri = "'" + QUrl::fromLocalFile(QFileInfo(bitmap).absoluteFilePath()).toString() + "'";
        QCOMPARE(GSettingsValue("picture-uri"), uri);
        QCOMPARE(GSettingsValue("picture-options"), QStringLiteral("'centered'"));

        // Again after a larger re-creation: the file is replaced.
        fixture.editor.findChild<QSlider *>("TBImgSize")->setValue(20);
        fixture.editor.findChild<QPushButton *>("BtnReCreate")->click();
        desk->click();
        QImageReader second(bitmap);
        QCOMPARE(second.size(), fixture.editor.findChild<QWidget *>("ImgDraw")->size());
        QVERIFY(second.size().width() > first.size().width());
        // The address is unchanged because the bitmap keeps its name; only its content grew.
        QCOMPARE(GSettingsValue("picture-uri"), uri);
    }

    void unwritableWallpaperBitmapStopsBeforeTheSettings()
    {
        QTemporaryDir config;
        qputenv("GSETTINGS_BACKEND", "keyfile");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        SaveFixture fixture(1);
        // Read before the click, so the comparison below holds whatever default the desktop schema
        // has.
        const QString before = GSettingsValue("picture-uri");
        const QString bitmap = fixture.folder.path("GLMDesktop.bmp");
        // A folder with the bitmap's name makes the write fail whatever the user's rights. It has
        // to be gone again before the second click can succeed.
        QDir(fixture.folder.dir.path()).mkdir(QStringLiteral("GLMDesktop.bmp"));
        auto *desk = fixture.editor.findChild<QPushButton *>("BtnDesk");
        desk->click();
        const auto boxes = MessageBox::TakeShown();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().kind, MessageBox::Shown::Error);
        QVERIFY2(boxes.first().text.contains(bitmap), qPrintable(boxes.first().text));
        QCOMPARE(GSettingsValue("picture-uri"), before);

        // The editor is still usable: with the way clear the wallpaper is set.
        QVERIFY(QDir(fixture.folder.dir.path()).rmdir(QStringLiteral("GLMDesktop.bmp")));
        desk->click();
        QCOMPARE(QImageReader(bitmap).format(), QByteArray("bmp"));
        QVERIFY(GSettingsValue("picture-uri").contains(QStringLiteral("GLMDesktop.bmp")));
    }
};

// The class with Q_OBJECT lives in a source file, so its generated moc code has to be included
// below for the slots to be found and linked.
QTEST_MAIN(VisualEditorSaveTest)
#include "VisualEditorSaveTest.moc"
