/*
 * Drives the image conversion page through its own controls and checks what it shows, saves and
 * hands on for conversion. Each test gets a new temporary folder from init(), may write a settings
 * file and pictures there, then opens the page with startPage() and works it with mouse and key
 * events. A recording callback takes the place of the editor run, so a finished start leaves its
 * record in mConversion, while message boxes are captured and read back as text. Modal dialogs
 * block the click that opens them, so timers started beforehand answer them.
 */
#include "convert/ui/ImageConvertorPage.h"

#include "convert/ui/TfrmResize.h"
#include "platform/AppPath.h"
#include "platform/FontLists.h"
#include "platform/GlmError.h"
#include "platform/IniFile.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "tests/ui/InputFocus.h"
#include "tests/ui/LeftOpen.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {
// Object names of the option controls, each label just before the control it belongs to. ASCII
// disables the whole list, HTML none of it, and the two other formats a part, so the tests walk
// this list and compare each state with the names expected to be disabled.
const QStringList kOptions = {"Label6", "CBImgFontName",  "Label11", "CBImgFontSize", "SBImgItalic", "SBImgBold",
                              "Label3", "CBLineHeight",   "Label7",  "PanelColorBox", "Label8",      "CBImgCharMode",
                              "Label9", "EditCustomChar", "Label5",  "CBImgAlign",    "Label4",      "EditPageTitle"};

// What the page last handed to the conversion callback. The run counter lets a test tell "not
// started" from "started with odd values", because info keeps its initial contents until the first
// run.
struct Conversion {
    int runs = 0;
    rImgInfo info;
    // Measured inside the callback, so checks made after the click do not depend on the bitmap
    // behind info. A null bitmap is recorded as QSize(), which is -1 by -1 and counts as empty.
    QSize pictureSize;
};
} // namespace

// The Image Convertor page alone in a window, with its settings file and
// pictures in a temporary program folder.
class ImageConvertorPageTest : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order: the window with the page first, then the settings
    // object the page was given a pointer to, then the folder. Keep this order when adding
    // members.
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<IniFile> mIni;
    std::unique_ptr<QWidget> mHost;
    // Owned by mHost through Qt's parent link, so it must not be deleted here. It is valid from
    // startPage() until the host is replaced or cleanup() runs.
    ImageConvertorPage *mPage = nullptr;
    Conversion mConversion;

    // Finds a control by object name at any depth below the page. An unknown name ends the whole
    // test program through qFatal, which is why callers use the result without a null check. It
    // needs startPage() to have run.
    template <class T = QWidget> T *child(const QString &name) const
    {
        T *widget = mPage->findChild<T *>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }

    QString inFolder(const QString &name) const { return mDir->filePath(name); }

    // Takes the rows without their section header, with CR LF line ends. Call it before
    // startPage(), which loads the settings. A failing QVERIFY here returns from this helper alone
    // and the calling test goes on, though it is already marked as failed.
    void writeSettings(const QString &convertImageRows)
    {
        QFile file(inFolder("ASCII.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(("[ConvertImage]\r\n" + convertImageRows).toUtf8());
    }

    // Writes a picture of one colour with exactly the given size and returns its full path. The
    // size is what the tests check later, in the labels, the preview and the conversion record.
    QString writePicture(const QString &name, int width, int height)
    {
        QImage picture(width, height, QImage::Format_RGB888);
        picture.fill(QColor(10, 120, 200));
        const QString path = inFolder(name);
        if (!picture.save(path, "BMP"))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // A fresh page, set up as the main window does at start-up.
    void startPage(bool load = true)
    {
        // Assigning the new host destroys the previous one together with its page, so a test may
        // call this twice to simulate a restart.
        mHost = std::make_unique<QWidget>();
        mHost->resize(613, 453);
        mPage = new ImageConvertorPage(mHost.get());
        mPage->SetIniFile(mIni.get());
        // Records the run instead of opening an editor. Tests that need an error or a nested click
        // replace this callback after startPage().
        mPage->SetEditorRunnerForTesting([this](const rImgInfo &info) {
            ++mConversion.runs;
            mConversion.info = info;
            mConversion.pictureSize = info.Bitmap ? info.Bitmap->size() : QSize();
        });
        // The list has to be filled before the settings load, because the FontName row holds a
        // position in it. Selecting a position in an empty combo box would leave nothing selected.
        mPage->FillFontList();
        if (load)
            mPage->LoadSettings(*mIni);
        mHost->show();
        mHost->activateWindow();
        // Key events and focus checks depend on the window being active, so the page is not used
        // before that.
        QVERIFY(QTest::qWaitForWindowActive(mHost.get()));
    }

    // Sets the path text alone, as if typed. The preview and the size labels are not part of this
    // step, and the picture is read when the conversion starts.
    void setPicture(const QString &path) { child<QLineEdit>("EditImagePath")->setText(path); }

    void clickFormat(const QString &button) { QTest::mouseClick(child<QRadioButton>(button), Qt::LeftButton); }

    // The user's choice in a drop-down list, made with the keyboard.
    void pick(const QString &list, int index)
    {
        auto *box = child<QComboBox>(list);
        // Home goes to entry 0 and each Down moves one further, so index 4 takes one Home and four
        // Downs. The list must be enabled, since a disabled control takes no keys; pick before
        // switching to ASCII, which disables the lists.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentIndex(), index);
    }

    void startConversion() { QTest::mouseClick(child<QPushButton>("BtnStartConvert"), Qt::LeftButton); }

    // Answers the resize prompt once it is shown modally and has the focus.
    void answerPrompt(std::function<void(TfrmResize &)> answer, bool *shown)
    {
        *shown = false;
        // The click that starts a conversion does not return while the prompt is open, so this
        // must be called before startConversion(). The timer keeps firing inside the prompt's own
        // event loop and looks for it every 10 ms. If no prompt comes up, it runs until the host
        // window is destroyed.
        auto *timer = new QTimer(mHost.get());
        connect(timer, &QTimer::timeout, timer, [timer, answer, shown] {
            if (auto *prompt = qobject_cast<TfrmResize *>(QApplication::activeModalWidget())) {
                // Stopped before the answer is given, because waiting for focus and sending input
                // can process events and would otherwise enter this handler again. The timer is
                // deleted later since this code runs inside its own signal.
                timer->stop();
                timer->deleteLater();
                *shown = true;
                // Without the focus, typed keys and focus checks would mean nothing. The prompt is
                // rejected first, because QFAIL only returns from this lambda and an open prompt
                // would keep the start click waiting.
                if (!WaitForInputFocus(prompt)) {
                    prompt->reject();
                    QFAIL("the resize prompt never took the focus");
                }
                answer(*prompt);
                // A check that fails inside the answer returns early from it and may leave the
                // prompt open, so this runs after every answer.
                CancelIfLeftOpen(prompt, "the resize prompt");
            }
        });
        timer->start(10);
    }

    static void acceptWidth(TfrmResize &prompt, const QString &width)
    {
        // The old width is cleared and the new one typed key by key, so the digits pass through
        // the prompt's key filter, which setText() would bypass.
        prompt.EditImageWidth()->clear();
        QTest::keyClicks(prompt.EditImageWidth(), width);
        QTest::mouseClick(prompt.findChild<QPushButton *>("BtnStart"), Qt::LeftButton);
    }

    QList<MessageBox::Shown> shown() { return MessageBox::TakeShown(); }

    // Gives the text of the message box if exactly one was shown and it is an information box.
    // Otherwise it gives a placeholder with the count, so a comparison with the expected text
    // fails and prints that count. A single box of another kind also ends up as "<1 boxes>".
    QString onlyInformation()
    {
        const auto boxes = shown();
        if (boxes.size() != 1 || boxes.first().kind != MessageBox::Shown::Information)
            return QStringLiteral("<%1 boxes>").arg(boxes.size());
        return boxes.first().text;
    }

    // Reads the saved file as plain text rather than through IniFile, so the exact spelling and
    // order of the rows are checked. Trimming removes the carriage return left by splitting at
    // line feeds. A file that cannot be opened gives an empty list.
    QStringList savedConvertImageRows()
    {
        QFile file(inFolder("saved.ini"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList rows;
        bool inSection = false;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QString text = QString::fromUtf8(line).trimmed();
            if (text.startsWith('['))
                inSection = text == QLatin1String("[ConvertImage]");
            else if (inSection && !text.isEmpty())
                rows.append(text);
        }
        return rows;
    }

    QStringList saveRows()
    {
        // The earlier file is removed so that the rows come from this save alone. The file is read
        // while the IniFile object still exists, so the rows must already be on disk when
        // SaveSettings() returns.
        QFile::remove(inFolder("saved.ini"));
        IniFile saved(inFolder("saved.ini"));
        mPage->SaveSettings(saved);
        return savedConvertImageRows();
    }

private slots:
    // Runs before every test row. The folder comes first, because both the program path and the
    // settings object are built from it. No settings file is written here, so a test that does not
    // call writeSettings() sees the defaults.
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
        SetAppPathForTesting(mDir->path());
        mIni = std::make_unique<IniFile>(inFolder("ASCII.ini"));
        mConversion = {};
        MessageBox::StartCapture();
    }

    // Runs after every row, also after a failed one. The page goes here, before the next init()
    // replaces the settings object it points to, and callbacks that refer to a finished test's
    // local variables go with it.
    void cleanup()
    {
        MessageBox::StopCapture();
        mHost.reset();
        mPage = nullptr;
        SetAppPathForTesting(QString());
    }

    // --- enabling of the options --------------------------------------

    void optionsFollowTheFormat_data()
    {
        // Each row lists what the format switches off. Image loses alignment and page title, RTF
        // also loses line height and background colour, and ASCII loses everything.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("disabled");
        QTest::newRow("HTML") << "RBImgHtml" << QStringList {};
        QTest::newRow("Image") << "RBImgBmp" << QStringList {"Label5", "CBImgAlign", "Label4", "EditPageTitle"};
        QTest::newRow("RTF") << "RBImgRtf" << QStringList {"Label3", "CBLineHeight", "Label7", "PanelColorBox",
                                                           "Label5", "CBImgAlign",   "Label4", "EditPageTitle"};
        QTest::newRow("ASCII") << "RBImgAscii" << kOptions;
    }

    void optionsFollowTheFormat()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, disabled);
        startPage();
        // Through another format first, so every row switches into its format.
        clickFormat(button == "RBImgAscii" ? "RBImgHtml" : "RBImgAscii");
        clickFormat(button);
        QVERIFY(child<QRadioButton>(button)->isChecked());
        // The name is compared along with the state, so that a failure message says which control
        // is wrong. The same pairing is used in the other loops over control names.
        for (const QString &name : kOptions)
            QCOMPARE(qMakePair(name, child(name)->isEnabled()), qMakePair(name, !disabled.contains(name)));
        // This panel stays disabled in all four formats, even where PanelColorBox beside it is
        // enabled, and so it is not in kOptions.
        QVERIFY(!child("PanelColor")->isEnabled());
    }

    void optionsAreDisabledUntilTheSettingsLoad()
    {
        startPage(false);
        for (const QString &name : kOptions)
            QCOMPARE(qMakePair(name, child(name)->isEnabled()), qMakePair(name, false));
    }

    void customTextOnlyInTheCustomTextMode()
    {
        startPage();
        // Entry 0 is the custom text mode and entry 1 another mode. With entry 1 chosen, no format
        // may enable the text field, not even those that enable the mode list itself.
        pick("CBImgCharMode", 1);
        for (const char *button : {"RBImgHtml", "RBImgBmp", "RBImgRtf", "RBImgAscii"}) {
            clickFormat(button);
            QVERIFY2(!child("EditCustomChar")->isEnabled(), button);
            QVERIFY2(!child("Label9")->isEnabled(), button);
        }
        // The loop ended on ASCII, where the mode list is disabled and would take no keys, so a
        // format that enables it is needed before the next pick.
        clickFormat("RBImgRtf");
        pick("CBImgCharMode", 0);
        QVERIFY(child("EditCustomChar")->isEnabled());
        QVERIFY(child("Label9")->isEnabled());
    }

    // --- the font list on a format switch --------------------------------

    void switchSelectsTheStoredFontAgain()
    {
        writeSettings("FontName=0\r\n");
        startPage();
        auto *fonts = child<QComboBox>("CBImgFontName");
        if (fonts->count() < 2)
            QSKIP("needs two fixed-pitch fonts");
        // Changes the selection without saving it, so the file still says 0. The switch to RTF
        // then shows that the stored position wins over the current one, and the count shows that
        // the list was not filled twice.
        fonts->setCurrentIndex(1);
        clickFormat("RBImgHtml"); // already checked: no switch
        QCOMPARE(fonts->currentIndex(), 1);
        clickFormat("RBImgRtf");
        QCOMPARE(fonts->currentIndex(), 0);
        QCOMPARE(fonts->count(), GetFixedPitchFonts().size());
    }

    void storedFontPastTheEnd_data()
    {
        // The stored position is one past the last font. HTML leaves the list without a selection,
        // while RTF and Image fall back to the first entry.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("selected");
        QTest::newRow("HTML selects none") << "RBImgHtml" << -1;
        QTest::newRow("RTF selects the first") << "RBImgRtf" << 0;
        QTest::newRow("Image selects the first") << "RBImgBmp" << 0;
    }

    void storedFontPastTheEnd()
    {
        QFETCH(QString, button);
        QFETCH(int, selected);
        const int count = static_cast<int>(GetFixedPitchFonts().size());
        if (count == 0)
            QSKIP("needs a fixed-pitch font");
        // The number of fonts is itself the first invalid position: with five fonts the positions
        // are 0 to 4 and the file holds 5.
        writeSettings(QStringLiteral("OutputFmt=ASCII\r\nFontName=%1\r\n").arg(count));
        startPage();
        clickFormat(button);
        QCOMPARE(child<QComboBox>("CBImgFontName")->currentIndex(), selected);
    }

    void htmlWithoutAFontConvertsWithAnEmptyName()
    {
        // No skip is needed on a machine without fixed-pitch fonts: the file then holds 0, which
        // is past the end of an empty list too. Either way nothing is selected, and the conversion
        // must still run, with an empty font name.
        const int count = static_cast<int>(GetFixedPitchFonts().size());
        writeSettings(QStringLiteral("FontName=%1\r\n").arg(count));
        startPage();
        setPicture(writePicture("small.bmp", 20, 10));
        startConversion();
        QCOMPARE(mConversion.runs, 1);
        QCOMPARE(mConversion.info.FontName, QString());
    }

    // --- start checks --------------------------------------------------

    void startChecks_data()
    {
        // The path "pic" stands for a picture the test writes itself; other values go into the
        // field unchanged. The first two rows carry a valid custom text, so only the path can be
        // the cause. Text made of blanks counts as empty in both checks.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("charMode");
        QTest::addColumn<QString>("customText");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no path") << ""
                                 << "RBImgHtml" << 0 << "x"
                                 << "Please select an image!"
                                 << "BtnBrowseImg";
        QTest::newRow("blank path") << " \t "
                                    << "RBImgAscii" << 0 << "x"
                                    << "Please select an image!"
                                    << "BtnBrowseImg";
        QTest::newRow("HTML empty text") << "pic"
                                         << "RBImgHtml" << 0 << ""
                                         << "Please fill custom char!"
                                         << "EditCustomChar";
        QTest::newRow("RTF blank text") << "pic"
                                        << "RBImgRtf" << 0 << "   "
                                        << "Please fill custom char!"
                                        << "EditCustomChar";
        QTest::newRow("Image empty text") << "pic"
                                          << "RBImgBmp" << 0 << ""
                                          << "Please fill custom char!"
                                          << "EditCustomChar";
    }

    void startChecks()
    {
        QFETCH(QString, path);
        QFETCH(QString, button);
        QFETCH(int, charMode);
        QFETCH(QString, customText);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        startPage();
        clickFormat(button);
        if (charMode != 0)
            pick("CBImgCharMode", charMode);
        child<QLineEdit>("EditCustomChar")->setText(customText);
        setPicture(path == "pic" ? writePicture("small.bmp", 20, 10) : path);
        startConversion();
        QCOMPARE(onlyInformation(), message);
        // Asks the host window for its focus widget instead of the application, so the answer does
        // not depend on which window is active.
        QCOMPARE(mHost->focusWidget(), child(focus));
        QCOMPARE(mConversion.runs, 0);
    }

    void emptyCustomTextPassesWhereItIsNotUsed_data()
    {
        // The custom text is checked only where it is used. ASCII passes with the custom text mode
        // selected, and HTML passes once another mode is selected.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("charMode");
        QTest::newRow("ASCII, custom text") << "RBImgAscii" << 0;
        QTest::newRow("HTML, numeric") << "RBImgHtml" << 4;
    }

    void emptyCustomTextPassesWhereItIsNotUsed()
    {
        QFETCH(QString, button);
        QFETCH(int, charMode);
        startPage();
        // Has to come before the format click, because ASCII disables the mode list.
        pick("CBImgCharMode", charMode);
        clickFormat(button);
        child<QLineEdit>("EditCustomChar")->setText(QString());
        setPicture(writePicture("small.bmp", 20, 10));
        startConversion();
        QVERIFY(shown().isEmpty());
        QCOMPARE(mConversion.runs, 1);
    }

    // --- the record ----------------------------------------------------

    void recordTakesTheFormatCode_data()
    {
        // These numbers are the values of the record's format field, in the order of the buttons.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("code");
        QTest::newRow("HTML") << "RBImgHtml" << 0;
        QTest::newRow("Image") << "RBImgBmp" << 1;
        QTest::newRow("RTF") << "RBImgRtf" << 2;
        QTest::newRow("ASCII") << "RBImgAscii" << 3;
    }

    void recordTakesTheFormatCode()
    {
        QFETCH(QString, button);
        QFETCH(int, code);
        startPage();
        clickFormat(button);
        setPicture(writePicture("small.bmp", 20, 10));
        startConversion();
        QCOMPARE(mConversion.runs, 1);
        QCOMPARE(int(mConversion.info.OutputFmt), code);
    }

    void recordTakesListCodes_data()
    {
        // The line height list runs downwards from +7, so the value is 7 minus the index: 0 gives
        // 7, 6 gives 1, 7 gives 0 (Normal) and 14 gives -7. Alignment has its own mapping: index
        // 0, Center, gives 1, index 1, Left, gives 0, and index 2, Right, gives 2. No selection
        // gives 0, the same as Left.
        QTest::addColumn<int>("lineIndex");
        QTest::addColumn<int>("alignIndex");
        QTest::addColumn<int>("lineHeight");
        QTest::addColumn<int>("align");
        QTest::newRow("Normal, Center") << 7 << 0 << 0 << 1;
        QTest::newRow("+7, Left") << 0 << 1 << 7 << 0;
        QTest::newRow("-7, Right") << 14 << 2 << -7 << 2;
        QTest::newRow("+1, none") << 6 << -1 << 1 << 0;
    }

    void recordTakesListCodes()
    {
        QFETCH(int, lineIndex);
        QFETCH(int, alignIndex);
        QFETCH(int, lineHeight);
        QFETCH(int, align);
        startPage();
        // Set directly and not by keyboard, because the last row needs index -1, which no key can
        // choose.
        child<QComboBox>("CBLineHeight")->setCurrentIndex(lineIndex);
        child<QComboBox>("CBImgAlign")->setCurrentIndex(alignIndex);
        setPicture(writePicture("small.bmp", 20, 10));
        startConversion();
        QCOMPARE(mConversion.runs, 1);
        QCOMPARE(mConversion.info.LineHeight, lineHeight);
        QCOMPARE(int(mConversion.info.Align), align);
    }

    // Options the format does not use are taken from their disabled controls.
    void recordTakesEveryOptionInAnyFormat()
    {
        writeSettings("BGColor=clRed\r\nItalic=1\r\nFontSize=11\r\nCharMode=5\r\n");
        startPage();
        clickFormat("RBImgAscii");
        // The blanks around the text must reach the record untouched. The start check ignores
        // blanks only when deciding whether the text is empty.
        child<QLineEdit>("EditCustomChar")->setText(QStringLiteral("  a b  "));
        child<QLineEdit>("EditPageTitle")->setText(QStringLiteral("Title"));
        setPicture(writePicture("small.bmp", 20, 10));
        startConversion();
        QCOMPARE(mConversion.runs, 1);
        const rImgInfo &info = mConversion.info;
        QCOMPARE(info.CustomChar, QStringLiteral("  a b  "));
        QCOMPARE(info.PageTitle, QStringLiteral("Title"));
        // TColor keeps red in the lowest byte, so clRed is 0x0000FF.
        QCOMPARE(info.BGColor, TColor(0x0000FF));
        // The settings row holds a list position, not a size: position 11 is the entry that reads
        // 12.
        QCOMPARE(info.FontSize, 12);
        QVERIFY(info.Italic);
        QVERIFY(!info.Bold);
        QCOMPARE(info.CharMode, TextMode::ZeroAndOne);
        QCOMPARE(info.FontName, child<QComboBox>("CBImgFontName")->currentText());
        QVERIFY(info.GrayChars.isEmpty());
        QCOMPARE(mConversion.pictureSize, QSize(20, 10));
    }

    void missingNumberFailsBeforeAnyPrompt_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("no font size") << "CBImgFontSize";
        QTest::newRow("no line height") << "CBLineHeight";
    }

    void missingNumberFailsBeforeAnyPrompt()
    {
        QFETCH(QString, list);
        startPage();
        clickFormat("RBImgAscii");
        // With nothing selected the list's text is empty, and turning it into a number fails with
        // the message checked below. This happens in ASCII too, where both lists are disabled but
        // still read.
        child<QComboBox>(list)->setCurrentIndex(-1);
        // At 640 pixels the picture is wide enough for the resize prompt. That the prompt stays
        // away shows that the numbers are read before it would open.
        setPicture(writePicture("wide.bmp", 640, 480));
        bool prompted = false;
        answerPrompt([](TfrmResize &prompt) { prompt.reject(); }, &prompted);
        startConversion();
        QCOMPARE(onlyInformation(), QStringLiteral("'' is not a valid integer value"));
        QVERIFY(!prompted);
        QCOMPARE(mConversion.runs, 0);
    }

    // --- the resize prompt ---------------------------------------------

    void promptOnlyForWidePictures_data()
    {
        // The limit lies between 200 and 201 pixels of width. Height plays no part, as the 900
        // pixel high picture passes without a prompt.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("prompt");
        QTest::newRow("200 wide") << 200 << 10 << false;
        QTest::newRow("201 wide") << 201 << 10 << true;
        QTest::newRow("150 x 900") << 150 << 900 << false;
    }

    void promptOnlyForWidePictures()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, prompt);
        startPage();
        setPicture(writePicture("picture.bmp", width, height));
        bool prompted = false;
        // Types the shown width again, so an accepted prompt must leave the size exactly as it
        // was: 201 by 10 stays 201 by 10.
        answerPrompt([](TfrmResize &p) { acceptWidth(p, p.EditImageWidth()->text()); }, &prompted);
        startConversion();
        QCOMPARE(prompted, prompt);
        QCOMPARE(mConversion.runs, 1);
        QCOMPARE(mConversion.pictureSize, QSize(width, height));
    }

    void promptAnswerScalesThePicture_data()
    {
        // The height follows from the width and is cut to a whole number: 480 * 320 / 640 is 240,
        // and 99 * 100 / 250 is 39.6, which becomes 39. A width of "00" is accepted as zero and
        // still runs a conversion, with an empty picture.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QSize>("converted");
        QTest::newRow("640x480 to 320") << 640 << 480 << "320" << QSize(320, 240);
        QTest::newRow("250x99 to 100") << 250 << 99 << "100" << QSize(100, 39);
        QTest::newRow("two zeros") << 640 << 480 << "00" << QSize(0, 0);
    }

    void promptAnswerScalesThePicture()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, answer);
        QFETCH(QSize, converted);
        startPage();
        setPicture(writePicture("picture.bmp", width, height));
        bool prompted = false;
        answerPrompt(
            [answer](TfrmResize &p) {
                p.EditImageWidth()->setText(answer);
                // The height field gets the same text as the width. The expected sizes show that
                // this height is not used: 640 by 480 with "320" in both fields gives 320 by 240.
                p.EditImageHeight()->setText(answer);
                QTest::mouseClick(p.findChild<QPushButton *>("BtnStart"), Qt::LeftButton);
            },
            &prompted);
        startConversion();
        QVERIFY(prompted);
        QCOMPARE(mConversion.runs, 1);
        // An empty picture may be recorded as 0 by 0 or as the invalid size -1 by -1, so both are
        // brought to one form before the comparison.
        QCOMPARE(mConversion.pictureSize.isEmpty() ? QSize(0, 0) : mConversion.pictureSize, converted);
    }

    // The modal prompt opens with the whole width selected, so typing
    // replaces it, and Enter accepts.
    void typedWidthReplacesTheShownOne()
    {
        startPage();
        setPicture(writePicture("picture.bmp", 640, 480));
        bool prompted = false;
        answerPrompt(
            [](TfrmResize &p) {
                QCOMPARE(QApplication::focusWidget(), p.EditImageWidth());
                QCOMPARE(p.EditImageWidth()->selectedText(), QStringLiteral("640"));
                // Keys go to whatever has the focus, not to the width field by name, so the test
                // fails if the prompt opens with the focus elsewhere.
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("320"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            },
            &prompted);
        startConversion();
        QVERIFY(prompted);
        QCOMPARE(mConversion.runs, 1);
        QCOMPARE(mConversion.pictureSize, QSize(320, 240));
    }

    // Pasted text escapes the prompt's key filter and passes its check; the
    // width's conversion then fails here.
    void promptWidthThatIsNoNumberEndsInTheInformationBox()
    {
        startPage();
        setPicture(writePicture("picture.bmp", 640, 480));
        bool prompted = false;
        answerPrompt(
            [](TfrmResize &p) {
                // The last character is the letter O, not a zero.
                p.EditImageWidth()->setText(QStringLiteral("32O"));
                QTest::mouseClick(p.findChild<QPushButton *>("BtnStart"), Qt::LeftButton);
            },
            &prompted);
        startConversion();
        QVERIFY(prompted);
        QCOMPARE(onlyInformation(), QStringLiteral("'32O' is not a valid integer value"));
        QCOMPARE(mConversion.runs, 0);
    }

    void promptShowsTheSizeAndCancelStopsTheConversion()
    {
        startPage();
        setPicture(writePicture("picture.bmp", 640, 480));
        bool prompted = false;
        QString widthShown, heightShown;
        answerPrompt(
            [&](TfrmResize &p) {
                // The texts are copied while the prompt is open, since it may no longer exist when
                // the start click returns.
                widthShown = p.EditImageWidth()->text();
                heightShown = p.EditImageHeight()->text();
                QTest::keyClick(p.EditImageWidth(), Qt::Key_Escape);
            },
            &prompted);
        startConversion();
        QVERIFY(prompted);
        QCOMPARE(widthShown, QStringLiteral("640"));
        QCOMPARE(heightShown, QStringLiteral("480"));
        QCOMPARE(mConversion.runs, 0);
        // Cancelling is a normal choice and must not be reported, unlike a width that cannot be
        // converted.
        QVERIFY(shown().isEmpty());
    }

    // --- errors of loading and of the first rendering ------------------

    void unreadablePictureEndsInTheInformationBox()
    {
        startPage();
        setPicture(inFolder("missing.bmp"));
        startConversion();
        const QString message = onlyInformation();
        // Only the file name is looked for, so the rest of the message may change freely.
        QVERIFY2(message.contains(QStringLiteral("missing.bmp")), qPrintable(message));
        QCOMPARE(mConversion.runs, 0);
    }

    void firstRenderingErrorEndsInTheInformationBox()
    {
        startPage();
        // The start click reaches the page through Qt's event delivery, which exceptions must not
        // cross. The page therefore has to catch the error itself and turn it into a message box.
        mPage->SetEditorRunnerForTesting([](const rImgInfo &) { throw GlmError("Cannot open the template"); });
        setPicture(writePicture("small.bmp", 20, 10));
        startConversion();
        QCOMPARE(onlyInformation(), QStringLiteral("Cannot open the template"));
    }

    // The rendering lets events through; a click meanwhile starts nothing.
    void noSecondConversionWhileOneRenders()
    {
        startPage();
        int runs = 0;
        mPage->SetEditorRunnerForTesting([&](const rImgInfo &) {
            // Clicks the start button from inside the running conversion. The counter limits this
            // to the first run, so a page that let the click through would give a wrong count and
            // not recurse endlessly.
            if (++runs == 1)
                startConversion();
        });
        setPicture(writePicture("small.bmp", 20, 10));
        startConversion();
        QCOMPARE(runs, 1);
        // Shows that the lock is released once the first conversion has returned.
        startConversion();
        QCOMPARE(runs, 2);
    }

    // --- settings --------------------------------------------------------

    void defaultsWithoutASettingsFile()
    {
        startPage();
        QVERIFY(child<QRadioButton>("RBImgHtml")->isChecked());
        // fontconfig stands Liberation Mono in for "Courier New".
        QCOMPARE(child<QComboBox>("CBImgFontName")->currentText(), QStringLiteral("Liberation Mono"));
        QCOMPARE(child<QComboBox>("CBImgFontSize")->currentText(), QStringLiteral("9"));
        QVERIFY(!child<QToolButton>("SBImgItalic")->isChecked());
        QVERIFY(!child<QToolButton>("SBImgBold")->isChecked());
        QCOMPARE(child<QComboBox>("CBLineHeight")->currentText(), QStringLiteral("Normal"));
        QCOMPARE(mPage->BGColor(), TColor(0xFFFFFF));
        QCOMPARE(child("ImgColor")->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(child<QComboBox>("CBImgCharMode")->currentText(), QStringLiteral("Custom Text"));
        // The text mode's switch runs after its row: the custom text is editable.
        QVERIFY(child("EditCustomChar")->isEnabled());
        QVERIFY(child("Label9")->isEnabled());
        QCOMPARE(child<QLineEdit>("EditCustomChar")->text(), QStringLiteral("Glyphmill"));
        QCOMPARE(child<QComboBox>("CBImgAlign")->currentText(), QStringLiteral("Center"));
        QCOMPARE(child<QLineEdit>("EditPageTitle")->text(), QString());
    }

    void saveWritesEveryRowInOrder()
    {
        startPage();
        // The position of the default font depends on the fonts installed, so it is read from the
        // list and not written as a number.
        const QString font = QString::number(child<QComboBox>("CBImgFontName")->currentIndex());
        // Lists are saved as positions: FontSize=8 is the entry that reads 9, LineHeight=7 is
        // Normal and Align=0 is Center. The format and this colour are saved by name, and an empty
        // page title still gets its row.
        QCOMPARE(saveRows(),
                 (QStringList {"OutputFmt=Html", "FontName=" + font, "FontSize=8", "Italic=0", "Bold=0", "LineHeight=7",
                               "BGColor=clWhite", "CharMode=0", "CustomChar=Glyphmill", "Align=0", "PageTitle="}));
    }

    void settingsSurviveASaveAndAFreshLoad()
    {
        // Two values are spelled differently from how they are saved: the hexadecimal 0x0A comes
        // back as 10, and clred comes back as clRed. Both must be understood on loading and
        // written in the one usual form.
        writeSettings("OutputFmt=Rtf\r\nFontName=0\r\nFontSize=0x0A\r\nItalic=1\r\nBold=1\r\n"
                      "LineHeight=0\r\nBGColor=clred\r\nCharMode=5\r\nCustomChar=Hi there\r\n"
                      "Align=2\r\nPageTitle=My page\r\n");
        startPage();
        const QStringList expected = {
            "OutputFmt=Rtf", "FontName=0", "FontSize=10",         "Italic=1", "Bold=1",           "LineHeight=0",
            "BGColor=clRed", "CharMode=5", "CustomChar=Hi there", "Align=2",  "PageTitle=My page"};
        // Without any font, position 0 cannot be selected and the expected FontName row could not
        // come back.
        if (GetFixedPitchFonts().isEmpty())
            QSKIP("needs a fixed-pitch font");
        QCOMPARE(saveRows(), expected);
        QVERIFY(child<QRadioButton>("RBImgRtf")->isChecked());
        QCOMPARE(child<QComboBox>("CBImgFontSize")->currentText(), QStringLiteral("11"));
        QCOMPARE(child<QComboBox>("CBLineHeight")->currentText(), QStringLiteral("+7"));
        QCOMPARE(mPage->BGColor(), TColor(0x0000FF));
        QVERIFY(!child("EditCustomChar")->isEnabled());
        // startPage() hands mIni to the new page, so it is replaced first. The second saveRows()
        // deletes this same file before writing it, so the final rows can only come from what the
        // page has loaded.
        mIni = std::make_unique<IniFile>(inFolder("saved.ini"));
        startPage();
        QCOMPARE(saveRows(), expected);
    }

    void unknownFormatNameKeepsHtml_data()
    {
        // The format name is matched with its exact case: "Rtf" is known, "rtf" is not.
        QTest::addColumn<QString>("name");
        QTest::newRow("other case") << "rtf";
        QTest::newRow("other text") << "Text";
    }

    void unknownFormatNameKeepsHtml()
    {
        QFETCH(QString, name);
        writeSettings("OutputFmt=" + name + "\r\n");
        startPage();
        QVERIFY(child<QRadioButton>("RBImgHtml")->isChecked());
        QCOMPARE(mPage->GetOutputFmt(), QStringLiteral("Html"));
        // Alignment is enabled in HTML alone, so this shows that the options were set for HTML as
        // well, not just the button.
        QVERIFY(child("CBImgAlign")->isEnabled());
    }

    void positionsOutsideTheirListsSelectNothing()
    {
        // Each value lies just outside its list: the line height list, for example, ends at 14 and
        // the alignment list at 2. Such values are neither corrected nor reported. An unselected
        // mode also leaves the custom text disabled.
        writeSettings("FontSize=-1\r\nLineHeight=15\r\nCharMode=6\r\nAlign=3\r\n");
        startPage();
        for (const QString &list : QStringList {"CBImgFontSize", "CBLineHeight", "CBImgCharMode", "CBImgAlign"})
            QCOMPARE(qMakePair(list, child<QComboBox>(list)->currentIndex()), qMakePair(list, -1));
        QVERIFY(!child("EditCustomChar")->isEnabled());
    }

    // The bad colour ends the load at its row; the later rows keep the
    // window description's values.
    void badBackgroundColourStopsTheLoad()
    {
        writeSettings("FontSize=3\r\nBGColor=nocolour\r\nCharMode=2\r\nCustomChar=X\r\n"
                      "Align=2\r\nPageTitle=T\r\n");
        // The page is opened without loading, so that the exception comes from the call inside the
        // try block and not from startPage().
        startPage(false);
        try {
            mPage->LoadSettings(*mIni);
            QFAIL("no error");
        } catch (const GlmError &error) {
            QCOMPARE(error.message(), QStringLiteral("'nocolour' is not a valid integer value"));
        }
        // The font size row comes before the colour row, so position 3, which reads 4, is already
        // in place when the load stops. Nothing is rolled back.
        QCOMPARE(child<QComboBox>("CBImgFontSize")->currentText(), QStringLiteral("4"));
        QCOMPARE(mPage->BGColor(), TColor(0xFFFFFF));
        QCOMPARE(child<QComboBox>("CBImgCharMode")->currentIndex(), -1);
        QCOMPARE(child<QLineEdit>("EditCustomChar")->text(), QStringLiteral("Glyphmill"));
        QCOMPARE(child<QComboBox>("CBImgAlign")->currentIndex(), 0);
        QCOMPARE(child<QLineEdit>("EditPageTitle")->text(), QString());
        QVERIFY(!child("EditCustomChar")->isEnabled());
    }

    void loadingRunsNoTextArtRendering()
    {
        writeSettings("Italic=1\r\nBold=1\r\n");
        startPage(false);
        // The spy has to be in place before the load, which is why startPage() is told to skip it.
        // Setting the style buttons from the file must not send the signal, while each click sends
        // it once.
        QSignalSpy spy(mPage, &ImageConvertorPage::TextArtStyleClicked);
        mPage->LoadSettings(*mIni);
        QVERIFY(child<QToolButton>("SBImgItalic")->isChecked());
        QCOMPARE(spy.count(), 0);
        QTest::mouseClick(child<QToolButton>("SBImgItalic"), Qt::LeftButton);
        QTest::mouseClick(child<QToolButton>("SBImgBold"), Qt::LeftButton);
        QCOMPARE(spy.count(), 2);
        QVERIFY(!child<QToolButton>("SBImgItalic")->isChecked());
    }

    // --- pictures --------------------------------------------------------

    void startPictureShowsTheSample_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fitsAsIs");
        QTest::newRow("small, own size") << QSize(100, 50) << true;
        QTest::newRow("wide, shrunk") << QSize(400, 300) << false;
        QTest::newRow("tall, shrunk") << QSize(80, 600) << false;
    }

    void startPictureShowsTheSample()
    {
        QFETCH(QSize, size);
        QFETCH(bool, fitsAsIs);
        writePicture("sample.bmp", size.width(), size.height());
        startPage();
        mPage->ShowStartPicture();
        QCOMPARE(child<QLineEdit>("EditImagePath")->text(), AppPath() + "sample.bmp");
        QCOMPARE(child<QLabel>("LabelImgWidth")->text(), QStringLiteral("Width: %1").arg(size.width()));
        QCOMPARE(child<QLabel>("LabelImgHeight")->text(), QStringLiteral("Height: %1").arg(size.height()));
        auto *preview = child<QLabel>("ImagePreview");
        const QSize shownSize = preview->pixmap().size();
        if (fitsAsIs) {
            QCOMPARE(shownSize, size);
        } else {
            // A shrunk picture must touch the preview in at least one direction and exceed it in
            // neither.
            QVERIFY(shownSize.width() == preview->width() || shownSize.height() == preview->height());
            QVERIFY(shownSize.width() <= preview->width() && shownSize.height() <= preview->height());
            // Compares the proportions without division and allows for rounding to whole pixels.
            // An error of one pixel in the width changes the difference by the picture's height,
            // and one in the height by its width, so their sum is the limit. For 400 by 300 shown
            // as 200 by 151, the difference is 400 and the limit 700; a height of 152 gives 800
            // and fails.
            QVERIFY(qAbs(shownSize.width() * size.height() - shownSize.height() * size.width())
                    <= size.width() + size.height());
        }
    }

    void missingSamplePictureFailsAndKeepsThePath()
    {
        startPage();
        // The error leaves ShowStartPicture() for its caller to handle. By then the path is
        // already in the field, while both size labels have no number and the preview has no
        // picture.
        QVERIFY_THROWS_EXCEPTION(GlmError, mPage->ShowStartPicture());
        QCOMPARE(child<QLineEdit>("EditImagePath")->text(), AppPath() + "sample.bmp");
        QCOMPARE(child<QLabel>("LabelImgWidth")->text(), QStringLiteral("Width: "));
        QCOMPARE(child<QLabel>("LabelImgHeight")->text(), QStringLiteral("Height: "));
        QVERIFY(child<QLabel>("ImagePreview")->pixmap().isNull());
    }

    void browseShowsTheChosenPicture()
    {
        writePicture("sample.bmp", 100, 50);
        startPage();
        mPage->ShowStartPicture();
        const QString chosen = writePicture("other.bmp", 30, 60);
        // Queues the dialog's answer before the click, so no dialog has to be operated. The
        // request that the page made is read back afterwards.
        FileDialog::QueueAnswer({true, chosen, 1});
        QTest::mouseClick(child<QPushButton>("BtnBrowseImg"), Qt::LeftButton);
        const FileDialog::Request request = FileDialog::LastRequest();
        QCOMPARE(request.filters.size(), 8);
        QCOMPARE(request.filters.first(), QStringLiteral("All (*.jpg;*.jpeg;*.bmp;*.gif;*.ico;*.emf;*.wmf)"));
        QCOMPARE(request.filters.last(), QStringLiteral("Metafiles (*.wmf)"));
        QCOMPARE(request.filterIndex, 1);
        QCOMPARE(child<QLineEdit>("EditImagePath")->text(), chosen);
        QCOMPARE(child<QLabel>("LabelImgWidth")->text(), QStringLiteral("Width: 30"));
        QCOMPARE(child<QLabel>("ImagePreview")->pixmap().size(), QSize(30, 60));
    }

    // The open dialog shows the picture under the cursor beside its list:
    // first the current picture, then the file the user moves to.
    void openDialogPreviewsThePicture()
    {
        startPage();
        setPicture(writePicture("other.bmp", 30, 60));
        const QString next = writePicture("next.bmp", 50, 20);
        // Collects each new preview size once. The first one seen leads to the move to the second
        // file, so the list records the order in which the previews appeared.
        QList<QSize> previews;
        int ticks = 0;
        auto *timer = new QTimer(mHost.get());
        connect(timer, &QTimer::timeout, timer, [&, timer] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            const QPixmap shown = dialog->findChild<QLabel *>("PicturePreview")->pixmap();
            if (!shown.isNull() && (previews.isEmpty() || previews.last() != shown.size())) {
                previews.append(shown.size());
                auto *list = dialog->findChild<QListView *>("listView");
                auto *files = qobject_cast<QFileSystemModel *>(list->model());
                list->setCurrentIndex(files->index(next));
            }
            // Gives up after 300 ticks, about three seconds, so a missing preview ends as a failed
            // comparison and not as an endless wait. Ticks are counted only while the dialog is
            // open.
            if (previews.size() == 2 || ++ticks > 300) {
                timer->stop();
                dialog->reject();
            }
        });
        timer->start(10);
        QTest::mouseClick(child<QPushButton>("BtnBrowseImg"), Qt::LeftButton);
        QCOMPARE(previews, (QList<QSize> {QSize(30, 60), QSize(50, 20)}));
        // Moving through the files changes only the dialog's preview. After the rejection the page
        // still has its old path.
        QCOMPARE(child<QLineEdit>("EditImagePath")->text(), inFolder("other.bmp"));
    }

    void browseCancelledOrUnreadableKeepsThePicture_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("reported");
        QTest::newRow("cancelled") << false << false;
        QTest::newRow("unreadable file") << true << true;
    }

    void browseCancelledOrUnreadableKeepsThePicture()
    {
        QFETCH(bool, accepted);
        QFETCH(bool, reported);
        writePicture("sample.bmp", 100, 50);
        startPage();
        mPage->ShowStartPicture();
        QFile bad(inFolder("icon.ico"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a picture");
        // Closed before the click, so the contents are on disk when the page tries to read them.
        bad.close();
        FileDialog::QueueAnswer({accepted, bad.fileName(), 1});
        QTest::mouseClick(child<QPushButton>("BtnBrowseImg"), Qt::LeftButton);
        QCOMPARE(shown().size(), reported ? 1 : 0);
        // The path, labels and preview still belong to the earlier picture in both rows, so a file
        // that cannot be read must not leave the page half changed.
        QCOMPARE(child<QLineEdit>("EditImagePath")->text(), AppPath() + "sample.bmp");
        QCOMPARE(child<QLabel>("LabelImgWidth")->text(), QStringLiteral("Width: 100"));
        QCOMPARE(child<QLabel>("ImagePreview")->pixmap().size(), QSize(100, 50));
    }

    // --- background colour -----------------------------------------------

    void swatchClickChoosesTheColour()
    {
        startPage();
        FileDialog::QueueColor(true, QColor(0x12, 0x34, 0x56));
        QTest::mouseClick(child("ImgColor"), Qt::LeftButton);
        // Red and blue swap places between the two colour types: red 0x12 becomes the lowest byte
        // and blue 0x56 the highest, giving 0x563412.
        QCOMPARE(mPage->BGColor(), TColor(0x563412));
        QCOMPARE(child("ImgColor")->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
        // Row 6, counted from 0, is the background colour in the saved order. A colour without a
        // name is written as a dollar sign and eight hexadecimal digits.
        QCOMPARE(saveRows().at(6), QStringLiteral("BGColor=$00563412"));
    }

    void swatchCancelledKeepsTheColour()
    {
        startPage();
        FileDialog::QueueColor(false, QColor(Qt::red));
        QTest::mouseClick(child("PanelColorBox"), Qt::LeftButton);
        QCOMPARE(mPage->BGColor(), TColor(0xFFFFFF));
    }

    // The real colour dialog opens on the colour last confirmed in it
    // (black at first), not on the swatch's colour.
    void colourDialogOpensOnTheLastConfirmedColour()
    {
        writeSettings("BGColor=clRed\r\n");
        startPage();
        QList<QColor> opened;
        // One answer for each opening: confirm blue, cancel (the invalid colour stands for that),
        // confirm green. The third opening must still show blue, because a cancelled dialog
        // changes nothing.
        const QList<QColor> answers = {QColor(0, 0, 200), QColor(), QColor(0, 150, 0)};
        auto *timer = new QTimer(mHost.get());
        connect(timer, &QTimer::timeout, timer, [&] {
            auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened.append(dialog->currentColor());
            const QColor answer = answers.at(opened.size() - 1);
            if (!answer.isValid())
                return dialog->reject();
            dialog->setCurrentColor(answer);
            dialog->accept();
        });
        timer->start(10);
        for (int i = 0; i < answers.size(); ++i)
            QTest::mouseClick(child("PanelColorBox"), Qt::LeftButton);
        // The handler refers to local variables by reference, while the timer belongs to the host
        // window and outlives them, so it is stopped here.
        timer->stop();
        QCOMPARE(opened, (QList<QColor> {Qt::black, QColor(0, 0, 200), QColor(0, 0, 200)}));
        // The last answer was green 150, which is 0x96 in the middle byte.
        QCOMPARE(mPage->BGColor(), TColor(0x009600));
    }

    void swatchDoesNothingWhereTheFormatHasNoBackground()
    {
        startPage();
        clickFormat("RBImgRtf");
        // The dialog counter is compared with its value just before the click, so earlier dialogs
        // do not matter.
        const int before = FileDialog::DialogsShown();
        QTest::mouseClick(child("ImgColor"), Qt::LeftButton);
        QCOMPARE(FileDialog::DialogsShown(), before);
    }

    // --- keyboard --------------------------------------------------------

    void tabOrderFollowsTheRows()
    {
        startPage();
        // The ten stops with the default settings: HTML with the custom text mode, where all the
        // options are enabled. Of the four format buttons only the checked one is a stop, and the
        // path field, the style buttons and the colour swatch are passed over.
        const QStringList order = {"BtnBrowseImg",  "RBImgHtml",    "BtnStartConvert", "CBImgFontName",
                                   "CBImgFontSize", "CBLineHeight", "CBImgCharMode",   "EditCustomChar",
                                   "CBImgAlign",    "EditPageTitle"};
        child(order.first())->setFocus();
        QStringList visited {order.first()};
        for (int i = 1; i < order.size(); ++i) {
            // Each Tab goes to the control that has the focus now, so the names come from the real
            // chain of focus changes.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(visited, order);
    }
};

// Supplies main() with a QApplication and runs the private slots as tests. The class is declared
// in a source file, so its generated meta-object code has to be included after it.
QTEST_MAIN(ImageConvertorPageTest)
#include "ImageConvertorPageTest.moc"
