/*
 * Drives the whole main window in a temporary program folder and checks its start-up, settings
 * file, page switching, error boxes and closing. Each test gets a fresh copy of the resource
 * files, with message boxes and program starts captured. Making the window runs the start-up
 * steps, which read ASCII.ini when there is one, and closing it writes that file; so a test
 * prepares the file before openWindow and reads it after close. Errors are compared by the text of
 * the captured boxes.
 */
#include "app/ui/GlmApplication.h"
#include "app/ui/TfrmMain.h"
#include "convert/ui/ImageConvertorPage.h"
#include "convert/ui/TfrmProcessing.h"
#include "platform/AppPath.h"
#include "platform/FontLists.h"
#include "platform/GlmError.h"
#include "platform/ShellOpen.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/MessageBox.h"
#include "tests/FolderEvents.h"
#include "tests/FullDisk.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <stdexcept>
#include <unistd.h>

namespace {
// The names StartUpStepsRun gives, in running order. A test in which a step fails expects just the
// names before it, so the order here is part of those checks too.
const QStringList AllSteps = {
    "ImgBtn4",      "IniFile",      "TextArtFontList",    "ImageFontList",    "CreatePenButtons",
    "LoadSettings", "SizeCanvas",   "DrawCanvasGrid",     "FillFreeDrawText", "CreateTextArt",
    "PenCursor",    "EraserCursor", "CreateOutputFolder", "ShowStartPicture"};

// Throws from its event handler, as a handler whose work fails does.
class FailingHandler : public QObject {
public:
    // What the next user event does; a test can exchange it between two events, to fail first and
    // then succeed.
    std::function<void()> fail;
    int handled = 0;

protected:
    bool event(QEvent *event) override
    {
        // Qt sends objects events of its own; those take the usual way and are not counted.
        if (event->type() != QEvent::User)
            return QObject::event(event);
        // Counted before the work is done, so that a handler that throws is counted as well.
        ++handled;
        fail();
        return true;
    }
};

// The file's rows as section/key=value, in the order they stand.
QStringList iniRows(const QString &fileName)
{
    // A file that cannot be opened gives no rows, just as an empty one does. A test that compares
    // two readings must therefore check that there are rows at all.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList rows;
    QString section;
    // The pair \r\n is tried first, so that it counts as one line end and not as two.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QRegularExpression("\\r\\n|\\n|\\r"))) {
        // For "[TextArt]" the bracket is found at 8, and the 7 characters from 1 on are the name.
        // The rows that follow get it in front, as in TextArt/Bold=0.
        if (line.startsWith('['))
            section = line.mid(1, line.indexOf(']') - 1);
        else if (!line.isEmpty())
            rows.append(section + '/' + line);
    }
    return rows;
}

QStringList errorsShown()
{
    QStringList texts;
    // Boxes of other kinds are left out, so an empty answer does not prove that no box was shown.
    for (const auto &shown : MessageBox::TakeShown()) {
        if (shown.kind == MessageBox::Shown::Error)
            texts.append(shown.text);
    }
    return texts;
}
} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Stands in for the program folder. A test's window is a local of the test, so it is gone
    // before cleanup deletes the folder.
    std::unique_ptr<QTemporaryDir> mDir;

    QString file(const QString &name) const { return mDir->filePath(name); }

    // The start-up steps have run when this returns; the tests read their results at once, without
    // waiting for events.
    std::unique_ptr<TfrmMain> openWindow()
    {
        auto window = std::make_unique<TfrmMain>();
        window->show();
        return window;
    }

    template <typename T> static T *control(QWidget *window, const char *name)
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        // A misspelt or missing name ends the program here, so callers use the pointer without a
        // check.
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

private slots:
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        QDir resources(QStringLiteral(GLYPHMILL_RESOURCES));
        for (const QString &name : resources.entryList(QDir::Files))
            QVERIFY(QFile::copy(resources.filePath(name), file(name)));
        SetAppPathForTesting(mDir->path());
        MessageBox::StartCapture();
        ShellOpen::StartCapture();
        // Cursors outlive a window. One left by the test before would hide a start-up that
        // registered nothing.
        Cursors::Remove(1);
        Cursors::Remove(2);
    }

    void cleanup()
    {
        MessageBox::StopCapture();
        ShellOpen::StopCapture();
        // The program path is reset before its folder is deleted, so that it never names a folder
        // that is gone.
        SetAppPathForTesting({});
        mDir.reset();
    }

    void firstStartRunsEveryStepAndClosingCreatesTheSettingsFile()
    {
        auto window = openWindow();
        QCOMPARE(errorsShown(), QStringList());
        QCOMPARE(window->StartUpStepsRun(), AllSteps);
        QVERIFY(QFileInfo(file("Output")).isDir());
        QVERIFY(Cursors::Find(1).has_value());
        QCOMPARE(Cursors::Find(1)->hotSpot(), QPoint(1, 30));
        QVERIFY(Cursors::Find(2).has_value());
        // A start alone must not create the settings file; the close below does.
        QVERIFY(!QFile::exists(file("ASCII.ini")));

        window->close();
        QVERIFY(!window->isVisible());
        QFile ini(file("ASCII.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray written = ini.readAll();
        // A missing section gives -1. The first check and the two comparisons after it thus prove
        // both that all three sections exist and that they stand in this order.
        const qsizetype textArt = written.indexOf("[TextArt]");
        const qsizetype freeDraw = written.indexOf("[FreeDraw]");
        const qsizetype convert = written.indexOf("[ConvertImage]");
        QVERIFY(textArt >= 0);
        QVERIFY(freeDraw > textArt);
        QVERIFY(convert > freeDraw);
    }

    // Every key with its default, section by section in row order; the two
    // font rows hold positions, which name the families standing in for
    // "Arial" and "Courier New".
    void firstCloseWritesEveryDefaultInRowOrder()
    {
        // The window is closed and destroyed within this statement, so the file is complete when
        // it is read.
        openWindow()->close();
        QStringList rows = iniRows(file("ASCII.ini"));
        QCOMPARE(rows.size(), 26);
        const QString textArtFont = rows.takeAt(0);
        QVERIFY(textArtFont.startsWith("TextArt/FontName="));
        // The row holds a position in the font list, which depends on the fonts installed, so the
        // family found there is compared and not the number.
        QCOMPARE(GetAllFonts().value(textArtFont.section('=', 1).toInt()), QString("Liberation Sans"));
        // The first row is already taken out. Before this one stand the 11 other TextArt rows, 3
        // FreeDraw rows and OutputFmt, which makes its position 15.
        const QString imageFont = rows.takeAt(15);
        QVERIFY(imageFont.startsWith("ConvertImage/FontName="));
        QCOMPARE(GetFixedPitchFonts().value(imageFont.section('=', 1).toInt()), QString("Liberation Mono"));
        const QStringList others = {"TextArt/FontSize=0",
                                    "TextArt/Italic=0",
                                    "TextArt/Bold=0",
                                    "TextArt/Effect=0",
                                    "TextArt/Constrain=1",
                                    "TextArt/Source=LOVE",
                                    "TextArt/ForeGround=@",
                                    "TextArt/BackGround=I",
                                    "TextArt/Joint=0",
                                    "TextArt/Hori=0",
                                    "TextArt/Verti=1",
                                    "FreeDraw/Width=60",
                                    "FreeDraw/Height=20",
                                    "FreeDraw/Pen=1",
                                    "ConvertImage/OutputFmt=Html",
                                    "ConvertImage/FontSize=8",
                                    "ConvertImage/Italic=0",
                                    "ConvertImage/Bold=0",
                                    "ConvertImage/LineHeight=7",
                                    "ConvertImage/BGColor=clWhite",
                                    "ConvertImage/CharMode=0",
                                    "ConvertImage/CustomChar=Glyphmill",
                                    "ConvertImage/Align=0",
                                    "ConvertImage/PageTitle="};
        // Compares order and number as well as values, so a row added to the settings has to be
        // added above at its place.
        QCOMPARE(rows, others);
    }

    // Each row is read into a control and written back from the same one, so
    // a second run stores what the first one left.
    void storedValuesComeBackUnchangedAtClose()
    {
        // A scalable font, so that its size list holds the stored size index.
        const QString textArtFont = QString::number(GetAllFonts().indexOf("Liberation Sans"));
        // Apart from the two font positions, each value differs from the default a first close
        // writes. A row that was not loaded would therefore come back as its default and be
        // noticed.
        const QStringList stored = {"TextArt/FontName=" + textArtFont,
                                    "TextArt/FontSize=3",
                                    "TextArt/Italic=1",
                                    "TextArt/Bold=1",
                                    "TextArt/Effect=2",
                                    "TextArt/Constrain=0",
                                    "TextArt/Source=Hi there",
                                    "TextArt/ForeGround=#",
                                    "TextArt/BackGround=.",
                                    "TextArt/Joint=1",
                                    "TextArt/Hori=1",
                                    "TextArt/Verti=0",
                                    "FreeDraw/Width=40",
                                    "FreeDraw/Height=12",
                                    "FreeDraw/Pen=5",
                                    "ConvertImage/OutputFmt=Rtf",
                                    "ConvertImage/FontName=1",
                                    "ConvertImage/FontSize=3",
                                    "ConvertImage/Italic=1",
                                    "ConvertImage/Bold=1",
                                    "ConvertImage/LineHeight=2",
                                    "ConvertImage/BGColor=clNavy",
                                    "ConvertImage/CharMode=1",
                                    "ConvertImage/CustomChar=abc",
                                    "ConvertImage/Align=1",
                                    "ConvertImage/PageTitle=My page"};
        QFile ini(file("ASCII.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        QString section;
        for (const QString &row : stored) {
            // A heading is written only where the section changes, so the rows of one section must
            // stand together in the list.
            if (row.section('/', 0, 0) != section) {
                section = row.section('/', 0, 0);
                ini.write(("[" + section + "]\n").toUtf8());
            }
            // Cuts at the first slash only: "TextArt/Source=Hi there" is written as "Source=Hi
            // there", and a slash in a value would stay.
            ini.write((row.section('/', 1) + "\n").toUtf8());
        }
        // Closed before the window is made, so that the rows have reached the file the start
        // reads.
        ini.close();

        auto window = openWindow();
        QCOMPARE(errorsShown(), QStringList());
        window->close();
        QCOMPARE(iniRows(file("ASCII.ini")), stored);
    }

    void failedStepIsShownAndSkipsTheLaterSteps()
    {
        QFile blocker(file("Output")); // a file where the folder must be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        auto window = openWindow();
        QCOMPARE(errorsShown(), QStringList {"Cannot create" + file("Output") + "."});
        // The failed step is not listed itself: CreateOutputFolder stands at position 12, so the
        // twelve names before it are expected.
        QCOMPARE(window->StartUpStepsRun(), AllSteps.mid(0, AllSteps.indexOf("CreateOutputFolder")));
        // Registered by an earlier step; a later failure does not take it back.
        QVERIFY(Cursors::Find(1).has_value());
        QVERIFY(window->isVisible());
    }

    // The canvas takes cursor 1 when its page is made, before the cursor exists.
    void canvasShowsThePencilRegisteredAfterThePagesExist()
    {
        auto window = openWindow();
        const QCursor shown = control<QWidget>(window.get(), "ImgFreeDraw")->cursor();
        QCOMPARE(shown.shape(), Qt::BitmapCursor);
        QCOMPARE(shown.hotSpot(), QPoint(1, 30));
    }

    void badStoredColourEndsTheStartUpAtTheSettings()
    {
        QFile ini(file("ASCII.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[ConvertImage]\nBGColor=clRedd\n");
        ini.close();

        auto window = openWindow();
        QCOMPARE(errorsShown(), QStringList {"'clRedd' is not a valid integer value."});
        // LoadSettings stands at position 5, so the five steps before it are the ones that ran.
        QCOMPARE(window->StartUpStepsRun(), AllSteps.mid(0, AllSteps.indexOf("LoadSettings")));
        // From here on the checks show that no later step left a trace: no cursors, no output
        // folder, empty texts and no picture. The canvas still has 377 x 249 pixels, not the 540 x
        // 340 of a start that gets through.
        QVERIFY(!Cursors::Find(1).has_value());
        QVERIFY(!Cursors::Find(2).has_value());
        QVERIFY(!QFileInfo::exists(file("Output")));
        QVERIFY(window->isVisible());
        QCOMPARE(control<QPlainTextEdit>(window.get(), "MemoOutput")->toPlainText(), QString());
        QCOMPARE(control<QPlainTextEdit>(window.get(), "MemoFreeDraw")->toPlainText(), QString());
        QCOMPARE(control<QWidget>(window.get(), "ImgFreeDraw")->size(), QSize(377, 249));
        QCOMPARE(control<QLineEdit>(window.get(), "EditImagePath")->text(), QString());
        QVERIFY(control<QLabel>(window.get(), "ImagePreview")->pixmap().isNull());

        // Closing replaces the bad text by the colour the swatch kept.
        window->close();
        QVERIFY(iniRows(file("ASCII.ini")).contains("ConvertImage/BGColor=clWhite"));
    }

    // A size typed but never applied is stored all the same; over the cap it
    // must not stop every later start at the canvas.
    void storedCanvasOverTheCapStartsWithTheDefaultSize()
    {
        QFile ini(file("ASCII.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[FreeDraw]\nWidth=2000\nHeight=1000\n");
        ini.close();

        auto window = openWindow();
        QCOMPARE(errorsShown(), QStringList());
        QCOMPARE(window->StartUpStepsRun(), AllSteps);
        // The default of 60 columns and 20 rows, with cells of 9 x 17 pixels, gives 540 x 340.
        QCOMPARE(control<QWidget>(window.get(), "ImgFreeDraw")->size(), QSize(540, 340));
        QVERIFY(QFileInfo(file("Output")).isDir());
        QVERIFY(!control<QPlainTextEdit>(window.get(), "MemoOutput")->toPlainText().isEmpty());
        window->close();
        // The close stores the size in use, so the next start does not meet the large one again.
        QVERIFY(iniRows(file("ASCII.ini")).contains("FreeDraw/Width=60"));
        QVERIFY(iniRows(file("ASCII.ini")).contains("FreeDraw/Height=20"));
    }

    void missingCursorFileRegistersNothingAndSaysNothing()
    {
        // Removed before the window is made, because the start-up is what looks for it.
        QVERIFY(QFile::remove(file("pen.ico")));
        auto window = openWindow();
        QVERIFY(!Cursors::Find(1).has_value());
        QCOMPARE(control<QWidget>(window.get(), "ImgFreeDraw")->cursor().shape(), Qt::ArrowCursor);
        // The eraser has a step of its own, which does not depend on the pen's.
        QVERIFY(Cursors::Find(2).has_value());
        QCOMPARE(errorsShown(), QStringList());
        // The step for the pen counts as run although it had nothing to register.
        QCOMPARE(window->StartUpStepsRun(), AllSteps);
    }

    void fourthAreaIsBlankWhite()
    {
        auto window = openWindow();
        const QImage area = control<QLabel>(window.get(), "ImgBtn4")->grab().toImage();
        QCOMPARE(area.size(), QSize(150, 46));
        // Two opposite corners and the middle; with 150 x 46 pixels the last one is (149, 45).
        for (QPoint p : {QPoint(0, 0), QPoint(75, 23), QPoint(149, 45)})
            QCOMPARE(area.pixelColor(p), QColor(Qt::white));
    }

    void hotAreasSwitchPages_data()
    {
        QTest::addColumn<QString>("area");
        // The first three rows start on a page other than the expected one, so a click that does
        // nothing fails them. The blank area starts and ends on 2, so there a click that does
        // switch fails.
        QTest::addColumn<int>("startPage");
        QTest::addColumn<int>("page");
        QTest::newRow("Convert Word") << "ImgBtn2" << 0 << 1;
        QTest::newRow("Free Draw") << "ImgBtn3" << 1 << 2;
        QTest::newRow("Convert Image") << "ImgBtn1" << 2 << 0;
        QTest::newRow("blank area") << "ImgBtn4" << 2 << 2;
    }

    void hotAreasSwitchPages()
    {
        QFETCH(QString, area);
        QFETCH(int, startPage);
        QFETCH(int, page);
        auto window = openWindow();
        auto *pages = control<QTabWidget>(window.get(), "PageControlMain");
        pages->setCurrentIndex(startPage);
        // The bytes made by toLatin1 live until the end of this statement, which is long enough
        // for the lookup by name.
        QTest::mouseClick(control<QLabel>(window.get(), area.toLatin1()), Qt::LeftButton);
        QCOMPARE(pages->currentIndex(), page);
    }

    void startShowsTheImageConvertorPageWithTheTabRowHidden()
    {
        auto window = openWindow();
        auto *pages = control<QTabWidget>(window.get(), "PageControlMain");
        QCOMPARE(pages->currentWidget()->objectName(), QString("TSImgConvertor"));
        QCOMPARE(pages->tabText(1), QString("Text Art"));
        QVERIFY(!pages->tabBar()->isVisible());
        QCOMPARE(window->windowTitle(), QString("Glyphmill"));
        QCOMPARE(window->size(), QSize(780, 530));
        // Equal limits keep the user from resizing the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    // The banner lies over the page control's top, and each page starts below it.
    void bannerCoversTheTopOfThePages()
    {
        auto window = openWindow();
        // childAt gives the topmost visible child at the point, so it tells which widget covers
        // the pages there.
        QCOMPARE(window->childAt(400, 60)->objectName(), QString("ImageTop"));
        QCOMPARE(window->childAt(684, 36)->objectName(), QString("ImageBtnHelp"));
        auto *pages = control<QTabWidget>(window.get(), "PageControlMain");
        for (int i = 0; i < pages->count(); ++i) {
            // Made current first, so that the page is laid out and visible when its place is
            // measured.
            pages->setCurrentIndex(i);
            QWidget *page = pages->currentWidget()->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(page);
            // mapTo turns the page's own top left corner into window coordinates, the ones the
            // banner is measured in.
            QVERIFY2(page->mapTo(window.get(), QPoint(0, 0)).y() >= 77, qPrintable(page->objectName()));
        }
    }

    void ctrlTabSwitchesPagesThoughTheTabRowIsHidden()
    {
        auto window = openWindow();
        auto *pages = control<QTabWidget>(window.get(), "PageControlMain");
        pages->setFocus();
        // The pages go round: this key leads from 0 to 1, the next two to 2 and back to 0, and the
        // backward one from 0 to 2.
        QTest::keyClick(pages, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 1);
        QTest::keyClick(pages, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(pages, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 0);
        // Qt reports Tab with Shift held as Key_Backtab, so this is what a keyboard would send.
        QTest::keyClick(pages, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(pages->currentIndex(), 2);
    }

    void ctrlTabReachesThePageControlFromAControlOnThePage()
    {
        auto window = openWindow();
        // A widget gets the keyboard focus only while its window is active, so setFocus has to
        // wait for that.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *pages = control<QTabWidget>(window.get(), "PageControlMain");
        auto *browse = control<QWidget>(window.get(), "BtnBrowseImg");
        browse->setFocus();
        // Sent to the button, not to the page control: the key has to find its way up from a
        // child.
        QTest::keyClick(browse, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 1);
    }

    void imageConvertorStyleButtonsRenderTheTextArtAgain()
    {
        auto window = openWindow();
        auto *output = control<QPlainTextEdit>(window.get(), "MemoOutput");
        QVERIFY(!output->toPlainText().isEmpty()); // the start-up rendering
        // Emptied, so that text found after the click can only come from a new rendering.
        output->clear();
        QTest::mouseClick(control<QAbstractButton>(window.get(), "SBImgItalic"), Qt::LeftButton);
        QVERIFY(!output->toPlainText().isEmpty());
    }

    // While "Add to existing" is ticked only the Text Art page's own buttons
    // add a rendering; the Image Convertor's style buttons leave the output.
    void imageConvertorStyleButtonsLeaveTheOutputWhileAddingToIt()
    {
        auto window = openWindow();
        auto *output = control<QPlainTextEdit>(window.get(), "MemoOutput");
        // A rendering would change this text whether it replaced it or was added to it.
        output->setPlainText(QStringLiteral("kept"));
        QTest::mouseClick(control<QAbstractButton>(window.get(), "CBJoint"), Qt::LeftButton);
        // Made sure of first, because with the box unticked the style buttons do render, as the
        // test before shows.
        QVERIFY(control<QAbstractButton>(window.get(), "CBJoint")->isChecked());
        QTest::mouseClick(control<QAbstractButton>(window.get(), "SBImgItalic"), Qt::LeftButton);
        QTest::mouseClick(control<QAbstractButton>(window.get(), "SBImgBold"), Qt::LeftButton);
        QCOMPARE(output->toPlainText(), QStringLiteral("kept"));
        QVERIFY(errorsShown().isEmpty());
    }

    void helpOpensTheHelpFileBesideTheProgram()
    {
        auto window = openWindow();
        QTest::mouseClick(control<QLabel>(window.get(), "ImageBtnHelp"), Qt::LeftButton);
        const auto requests = ShellOpen::TakeRequests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].kind, ShellOpen::Request::File);
        // The help file is expected in the test's own folder, which init made the program path.
        QCOMPARE(requests[0].target, file("help.chm"));
    }

    void errorBoxAddsTheFullStopByTheLastCharacter_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // The last character alone decides. A letter, a digit or a slash gets a full stop; a full
        // stop, an exclamation mark, a quote or a hyphen stays as it is. In character order the
        // first group comes after the full stop and the second does not. The row "quote" ends in a
        // letter, so its quotes further up make no difference.
        QTest::newRow("letter") << "Unable to write to /x/ASCII.ini"
                                << "Unable to write to /x/ASCII.ini.";
        QTest::newRow("quote") << "'clRedd' is not a valid integer value"
                               << "'clRedd' is not a valid integer value.";
        QTest::newRow("digit") << "Width 5"
                               << "Width 5.";
        QTest::newRow("slash") << "Cannot create /x/"
                               << "Cannot create /x/.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("exclamation") << "Please fill foreground!"
                                     << "Please fill foreground!";
        QTest::newRow("closing quote") << "Cannot read 'a.bmp'"
                                       << "Cannot read 'a.bmp'";
        QTest::newRow("hyphen") << "Size -"
                                << "Size -";
    }

    void errorBoxAddsTheFullStopByTheLastCharacter()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        FailingHandler handler;
        handler.fail = [message] { throw GlmError(message); };
        QEvent event(QEvent::User);
        // sendEvent has to return normally: the exception must be caught on its way out of the
        // handler and turned into an error box. This needs the GlmApplication made in main.
        QCoreApplication::sendEvent(&handler, &event);
        QCOMPARE(errorsShown(), QStringList {shown});
    }

    void errorEscapingAHandlerLetsTheProgramGoOn()
    {
        FailingHandler handler;
        // Not a GlmError, so this checks that a plain standard exception is caught and shown in
        // the same way.
        handler.fail = [] { throw std::runtime_error("out of memory"); };
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&handler, &event);
        handler.fail = [] {};
        // The same object gets a second event, which shows that delivery still works after the
        // first one threw.
        QCoreApplication::sendEvent(&handler, &event);
        QCOMPARE(handler.handled, 2);
        QCOMPARE(errorsShown(), QStringList {"out of memory."});
    }

    // Root is not stopped by permission bits, but a folder in the file's place
    // stops every writer.
    void failedSettingsWriteIsShownAndTheWindowStillCloses()
    {
        QVERIFY(QDir(mDir->path()).mkdir("ASCII.ini"));
        auto window = openWindow();
        // Drops whatever the start had to say about the folder, so that only the error of the
        // close is compared.
        MessageBox::TakeShown();
        // The close must be accepted although nothing could be written, or the user could not
        // leave the program.
        QVERIFY(window->close());
        QCOMPARE(errorsShown(), QStringList {"Unable to write to " + file("ASCII.ini") + "."});
        QVERIFY(!window->isVisible());
    }

    // What the kernel reports of the file: one reading at the start, one
    // replacement at the close, and no other opening of it.
    void aStartReadsTheSettingsOnceAndACloseReplacesThemOnce()
    {
        // Leaves a settings file behind, so that the start measured below has one to read.
        openWindow()->close();
        // The file's times must lie in an earlier clock tick than the reading.
        QTest::qWait(30);
        // Watching starts only now, or the writing done by the run above would be counted too.
        FolderEvents events(mDir->path());
        QVERIFY(events.usable());
        auto window = openWindow();
        // Taken between start and close, so that each of the two has counts of its own.
        const FolderEvents::Counts start = events.Take("ASCII.ini");
        QVERIFY(window->close());
        const FolderEvents::Counts close = events.Take("ASCII.ini");
        QCOMPARE(start.opens, 1);
        QCOMPARE(start.temporaryOpens, 0);
        QCOMPARE(start.replacements, 0);
        // The close does not open the settings file itself: it writes a temporary file once and
        // puts that in its place.
        QCOMPARE(close.opens, 0);
        QCOMPARE(close.temporaryOpens, 1);
        QCOMPARE(close.replacements, 1);
        QCOMPARE(errorsShown(), QStringList());
    }

    void aFullDiskAtCloseKeepsTheSettingsWholeAndSaysSo()
    {
        for (const FullDiskKind kind : FullDisk::AvailableKinds()) {
            FullDisk disk(kind);
            QVERIFY(disk.usable());
            QDir resources(QStringLiteral(GLYPHMILL_RESOURCES));
            for (const QString &name : resources.entryList(QDir::Files))
                QVERIFY(QFile::copy(resources.filePath(name), disk.filePath(name)));
            SetAppPathForTesting(disk.path());
            // A normal run with enough room, which writes the settings the failed close must leave
            // as they are.
            openWindow()->close();
            const QStringList before = iniRows(disk.filePath("ASCII.ini"));
            // Without this, two readings that both failed would give equal empty lists, and the
            // comparison at the end would prove nothing.
            QCOMPARE(before.size(), 26);

            auto window = openWindow();
            // Rows before the one that does not fit change too.
            control<QLineEdit>(window.get(), "EditSource")->setText("Changed");
            // This title alone is far longer than the room of 1024 granted below, so the new
            // settings cannot fit.
            control<QLineEdit>(window.get(), "EditPageTitle")->setText(QString(8000, u't'));
            MessageBox::TakeShown();
            const std::string shown = disk.RunWithRoom(1024, [&] {
                window->close();
                // Several errors would be joined by a bar, so the comparison with a single message
                // also shows that there was just one.
                return errorsShown().join(u'|').toStdString();
            });

            QCOMPARE(QString::fromStdString(shown), "Unable to write to " + disk.filePath("ASCII.ini") + ".");
            QCOMPARE(iniRows(disk.filePath("ASCII.ini")), before);
            // The window goes first, while its folder still exists; then the path returns to the
            // folder of the test, before the disk is released at the end of this round.
            window.reset();
            SetAppPathForTesting(mDir->path());
        }
    }

    // The first rendering lets window events through once per row; a close
    // of the main window meanwhile is refused, and allowed once it ended.
    void closingIsRefusedWhileARenderingRuns()
    {
        auto window = openWindow();
        MessageBox::TakeShown();
        QWidget *page = window->ConvertPage();
        control<QRadioButton>(page, "RBImgAscii")->setChecked(true);
        // The height gives the rendering many rows, and so many moments for a close, while the
        // width of 2 keeps each row short.
        QImage tall(2, 150, QImage::Format_RGB888);
        tall.fill(Qt::gray);
        QVERIFY(tall.save(file("tall.bmp"), "BMP"));
        control<QLineEdit>(page, "EditImagePath")->setText(file("tall.bmp"));
        int tries = 0;
        int refused = 0;
        QTimer watch;
        // With no interval the timer is due whenever events are let through, so such a pause can
        // be used for a try.
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, [&] {
            // The editor blocks the click on the start button until it is closed, so it is
            // rejected as soon as it shows.
            if (auto *editor = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                editor->reject();
                return;
            }
            // The processing window marks a running rendering. Outside of one a close is allowed,
            // and trying it would end the window too early.
            if (!window->findChild<TfrmProcessing *>())
                return;
            ++tries;
            // A refusal counts only if the window also stayed on the screen.
            if (!window->close() && window->isVisible())
                ++refused;
        });
        watch.start();
        QTest::mouseClick(control<QPushButton>(page, "BtnStartConvert"), Qt::LeftButton);
        watch.stop();
        // With no try at all, the comparison below would hold as 0 against 0.
        QVERIFY(tries > 0);
        QCOMPARE(refused, tries);
        // Only the editor's own row has been written, not the pages' settings.
        QCOMPARE(iniRows(file("ASCII.ini")), QStringList {"ConvertImage/WindowMax=0"});
        QVERIFY(MessageBox::TakeShown().isEmpty());

        // The same call that was refused before is accepted now and writes the settings of all the
        // pages.
        QVERIFY(window->close());
        QVERIFY(iniRows(file("ASCII.ini")).contains("TextArt/Source=LOVE"));
    }
};

// QTEST_MAIN would make a plain application. The tests need GlmApplication, which handles the
// exceptions they let escape, and the settings below have to be in place before it is made.
int main(int argc, char *argv[])
{
    // The Visual Editor holds a web view: WebEngine refuses to start as root
    // with its sandbox on and needs shared GL contexts before the application.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    GlmApplication app(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTest.moc"
