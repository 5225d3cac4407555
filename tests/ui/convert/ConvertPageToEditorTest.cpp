/*
 * Drives an Image Convertor page as a user would: the start button is clicked and the modal editor
 * that follows is inspected, closed and checked for what it leaves behind. The click returns only
 * after the editor has closed, so a test first builds the page, then arms a polling timer, and
 * clicks last. The timer runs inside the dialog's own event loop and passes what it saw back
 * through the test's local variables. Message boxes are captured meanwhile, which lets a test
 * assert that none, or exactly one, came up.
 */
#include "convert/ui/ImageConvertorPage.h"

#include "convert/ui/TfrmConvertImg.h"
#include "convert/ui/TfrmResize.h"
#include "platform/AppPath.h"
#include "platform/IniFile.h"
#include "platform/ui/MessageBox.h"
#include "tests/ui/LeftOpen.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <unistd.h>

// "Start Conversion..." through the real Visual Editor.
class ConvertPageToEditorTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<IniFile> mIni;
    std::unique_ptr<QWidget> mHost;
    // Owned by mHost as its child widget, so it is valid only from startPage until cleanup resets
    // the host.
    ImageConvertorPage *mPage = nullptr;

    void startPage(const QString &format, QSize pictureSize = QSize(20, 10))
    {
        mHost = std::make_unique<QWidget>();
        mHost->resize(613, 453);
        mPage = new ImageConvertorPage(mHost.get());
        mPage->SetIniFile(mIni.get());
        mPage->FillFontList();
        mPage->LoadSettings(*mIni);
        // Comes after LoadSettings so that the test's format wins over an OutputFmt read from the
        // settings file.
        mPage->SetOutputFmt(format);
        QImage picture(pictureSize, QImage::Format_RGB888);
        picture.fill(QColor(200, 30, 90));
        QVERIFY(picture.save(mDir->filePath("sample.bmp"), "BMP"));
        mPage->ShowStartPicture();
        mHost->show();
    }

    void startConversion() { QTest::mouseClick(mPage->findChild<QPushButton *>("BtnStartConvert"), Qt::LeftButton); }

    // Closes the editor once it shows; tells whether it did and the text
    // its Text page held.
    void closeEditorWhenShown(bool *shown, QString *text = nullptr)
    {
        *shown = false;
        // The host as parent also removes a timer that never met an editor, as when rendering
        // fails.
        auto *timer = new QTimer(mHost.get());
        connect(timer, &QTimer::timeout, timer, [timer, shown, text] {
            // The cast gives null both for no dialog and for a different one, such as the resize
            // prompt, so polling goes on until the editor itself is active.
            auto *editor = qobject_cast<TfrmConvertImg *>(QApplication::activeModalWidget());
            if (!editor)
                return;
            timer->stop();
            *shown = true;
            // Read before the close button is clicked, because the editor is freed once it has
            // closed.
            if (text)
                *text = editor->findChild<QPlainTextEdit *>("MemoTextShow")->toPlainText();
            editor->findChild<QPushButton *>("BtnClose")->click();
            CancelIfLeftOpen(editor, "the editor");
        });
        timer->start(10);
    }

private slots:
    // Qt Test runs this before each test function and each data row, so settings saved by one
    // never reach the next.
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        SetAppPathForTesting(mDir->path());
        QDir(mDir->path()).mkdir("Output");
        mIni = std::make_unique<IniFile>(mDir->filePath("ASCII.ini"));
        MessageBox::StartCapture();
    }

    void cleanup()
    {
        MessageBox::StopCapture();
        // The page holds a plain pointer to the settings, so it goes while mIni still exists; the
        // next init replaces mIni.
        mHost.reset();
        SetAppPathForTesting(QString());
    }

    void editorShowsTheArtAndIsFreedAfterClosing()
    {
        startPage("ASCII");
        bool shown = false;
        QString text;
        closeEditorWhenShown(&shown, &text);
        startConversion();
        QVERIFY(shown);
        // The picture is 20 by 10 pixels: one line per pixel row gives 10 lines, two characters
        // per pixel give 40 in a line.
        QCOMPARE(text.split('\n').size(), 10);
        QCOMPARE(text.split('\n').first().size(), 40);
        QVERIFY(MessageBox::TakeShown().isEmpty());
        QVERIFY(mHost->findChildren<TfrmConvertImg *>().isEmpty());
        // A key that was never written would give the default, so "0" shows that the editor stored
        // its window state.
        QCOMPARE(mIni->ReadString("ConvertImage", "WindowMax", QString()), QStringLiteral("0"));
    }

    // A prompt answer of two zeros scales the picture to nothing; the
    // editor still renders and shows, without an error.
    void zeroSizeAnswerStillShowsTheEditor_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("ASCII") << "ASCII";
        QTest::newRow("RTF") << "Rtf";
        QTest::newRow("Image") << "Bmp";
    }

    void zeroSizeAnswerStillShowsTheEditor()
    {
        QFETCH(QString, format);
        // A width of 300 brings up the resize prompt first; the default 20 by 10 picture goes
        // straight to the editor.
        startPage(format, QSize(300, 10));
        // Two timers run side by side here, each ignoring the other's dialog, and both must be
        // started before the click.
        auto *timer = new QTimer(mHost.get());
        connect(timer, &QTimer::timeout, timer, [timer] {
            auto *prompt = qobject_cast<TfrmResize *>(QApplication::activeModalWidget());
            if (!prompt)
                return;
            timer->stop();
            prompt->EditImageWidth()->setText(QStringLiteral("00"));
            prompt->EditImageHeight()->setText(QStringLiteral("00"));
            prompt->findChild<QPushButton *>("BtnStart")->click();
            CancelIfLeftOpen(prompt, "the resize prompt");
        });
        timer->start(10);
        bool shown = false;
        closeEditorWhenShown(&shown);
        startConversion();
        QVERIFY(shown);
        QVERIFY(MessageBox::TakeShown().isEmpty());
    }

    // The settings put "+7" into the page's line height and leave italic off;
    // the editor must open on them, and its re-creation's choices must be
    // what the page saves, without the page's I button running its handler.
    void editorOpensOnThePagesOptionsAndHandsTheRecreatedOnesBack()
    {
        QFile settings(mDir->filePath("ASCII.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        // LineHeight and FontSize are list positions, not values: 0 is the first item, "+7", and 3
        // is the fourth size, "4".
        settings.write("[ConvertImage]\r\nOutputFmt=Bmp\r\nLineHeight=0\r\nItalic=0\r\nFontSize=3\r\n");
        settings.close();
        startPage("Bmp");
        // Attached after startPage, so signals sent while the settings load are not counted.
        QSignalSpy styleClicks(mPage, &ImageConvertorPage::TextArtStyleClicked);
        QString openedWith;
        QString sizeOpenedWith;
        auto *timer = new QTimer(mHost.get());
        connect(timer, &QTimer::timeout, timer, [&, timer] {
            auto *editor = qobject_cast<TfrmConvertImg *>(QApplication::activeModalWidget());
            if (!editor)
                return;
            timer->stop();
            auto *lineHeight = editor->findChild<QComboBox *>("CBLineHeight");
            openedWith = lineHeight->currentText();
            sizeOpenedWith = editor->findChild<QComboBox *>("CbBFontSize")->currentText();
            lineHeight->setCurrentIndex(lineHeight->findText("-3"));
            QTest::mouseClick(editor->findChild<QToolButton *>("SBItalic"), Qt::LeftButton);
            // Re-creating is what hands the choices back, so it follows both changes and precedes
            // closing.
            editor->findChild<QPushButton *>("BtnReCreate")->click();
            editor->findChild<QPushButton *>("BtnClose")->click();
        });
        timer->start(10);
        startConversion();
        QCOMPARE(openedWith, QStringLiteral("+7"));
        QCOMPARE(sizeOpenedWith, QStringLiteral("4"));
        QVERIFY(MessageBox::TakeShown().isEmpty());

        mPage->SaveSettings(*mIni);
        // "-3" stands at position 10: "+7" to "+1" take 0 to 6, "Normal" 7, "-1" 8 and "-2" 9.
        QCOMPARE(mIni->ReadString("ConvertImage", "LineHeight", QString()), QStringLiteral("10"));
        QCOMPARE(mIni->ReadString("ConvertImage", "Italic", QString()), QStringLiteral("1"));
        QCOMPARE(mIni->ReadString("ConvertImage", "FontSize", QString()), QStringLiteral("3"));
        QCOMPARE(styleClicks.count(), 0);
    }

    void firstRenderingErrorIsReportedAndNoEditorShows()
    {
        startPage("Html"); // no Template.html in the program folder
        bool shown = false;
        // Armed although no editor is expected: one that did open would be closed and fail the
        // test instead of blocking it.
        closeEditorWhenShown(&shown);
        startConversion();
        QVERIFY(!shown);
        const auto boxes = MessageBox::TakeShown();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().kind, MessageBox::Shown::Information);
        QVERIFY2(boxes.first().text.contains("Template.html"), qPrintable(boxes.first().text));
        QVERIFY(mHost->findChildren<TfrmConvertImg *>().isEmpty());
    }
};

// Written out because QTEST_MAIN would create the application itself, leaving no place for the
// settings that must come first.
int main(int argc, char **argv)
{
    // WebEngine, inside the editor, refuses to start as root with its
    // sandbox on and needs shared GL contexts before the application exists.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ConvertPageToEditorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ConvertPageToEditorTest.moc"
