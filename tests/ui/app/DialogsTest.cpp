/*
 * Runs the start-up splash and the about box as real widgets and checks what they show and what is
 * left of them afterwards. The splash is looked at from inside the callback that makes the window,
 * as it is gone once StartWithSplash returns. The about box is modal, so a timer started before
 * the click does the checking and closing from within its loop. Message boxes and program starts
 * are captured from the first test on.
 */
#include "app/ui/StartWithSplash.h"
#include "app/ui/TfrmAbout.h"
#include "app/ui/TfrmMain.h"
#include "app/ui/TfrmSplash.h"
#include "platform/AppPath.h"
#include "platform/GlmError.h"
#include "platform/ShellOpen.h"
#include "platform/ui/MessageBox.h"
#include "tests/ui/InputFocus.h"
#include "tests/ui/LeftOpen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The tests are handed no pointer to the splash, so it is looked up among the top-level windows.
QList<TfrmSplash *> splashes()
{
    QList<TfrmSplash *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *splash = qobject_cast<TfrmSplash *>(widget))
            found.append(splash);
    }
    return found;
}

// The defaults are the opposite of what the test expects, so a splash that was not found fails the
// checks.
struct SplashSeen {
    bool visible = false;
    bool buttonEnabled = true;
    QString buttonText;
};

SplashSeen lookAtSplash()
{
    SplashSeen seen;
    const auto list = splashes();
    if (list.size() != 1)
        return seen;
    const auto *button = list[0]->findChild<QPushButton *>("Button1");
    // Copied out at once, because the splash no longer exists when the test compares the values.
    seen = {list[0]->isVisible(), button->isEnabled(), button->text()};
    return seen;
}
} // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private:
    // Runs check on the about box once its modal loop runs, then closes it.
    void withAboutBox(TfrmMain &window, const std::function<void(TfrmAbout &)> &check)
    {
        bool seen = false;
        // Looks again until the box is modal: a single look that came too
        // early would leave it open.
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            auto *about = qobject_cast<TfrmAbout *>(QApplication::activeModalWidget());
            if (about) {
                // Stopped before anything else: the waits below run the event loop, and another
                // tick would enter this handler again.
                watch.stop();
                seen = true;
                // A failed check returns only from the function passed in, so the box is still
                // closed below.
                check(*about);
                if (!WaitForInputFocus(about)) {
                    // Without the focus the Esc key could be lost; rejecting the box directly
                    // still ends its modal loop.
                    about->reject();
                    QFAIL("the about box never took the focus");
                }
                QTest::keyClick(about, Qt::Key_Escape);
                CancelIfLeftOpen(about, "the about box");
            }
        });
        watch.start(10);
        QTest::mouseClick(window.findChild<QLabel *>("ImgAbout"), Qt::LeftButton);
        // Needed when the click opened nothing, as the timer is then still ticking.
        watch.stop();
        QVERIFY(seen);
    }

private slots:
    void initTestCase()
    {
        MessageBox::StartCapture();
        ShellOpen::StartCapture();
    }

    void splashIsShownWhileTheWindowIsMadeAndGoneAfter()
    {
        SplashSeen seen;
        auto window = StartWithSplash([&] {
            seen = lookAtSplash();
            return std::make_unique<QWidget>();
        });
        QVERIFY(window);
        QVERIFY(seen.visible);
        QVERIFY(!seen.buttonEnabled);
        QCOMPARE(seen.buttonText, QString("Starting up..."));
        QVERIFY(splashes().isEmpty());
    }

    void splashIsGoneAlsoWhenTheWindowCannotBeMade()
    {
        bool thrown = false;
        // The exception has to reach the caller, and the splash has to be gone although no window
        // came back.
        try {
            StartWithSplash([]() -> std::unique_ptr<QWidget> { throw GlmError("Out of resources"); });
        } catch (const GlmError &) {
            thrown = true;
        }
        QVERIFY(thrown);
        QVERIFY(splashes().isEmpty());
    }

    void aboutBoxShowsTheProductDetails()
    {
        QTemporaryDir dir;
        SetAppPathForTesting(dir.path());
        TfrmMain window;
        withAboutBox(window, [](TfrmAbout &about) {
            QCOMPARE(about.windowTitle(), QString("frmAbout"));
            QCOMPARE(about.size(), QSize(292, 206));
            QCOMPARE(about.findChild<QLabel *>("LabelVersion")->text(), QString("Version: 3.2.3"));
            auto *mail = about.findChild<QLineEdit *>("Edit1");
            QCOMPARE(mail->text(), QString("support@glyphmill.example"));
            QVERIFY(mail->isReadOnly());
            QCOMPARE(about.findChild<QLabel *>("Label2")->text(), QString("www.glyphmill.example"));
            QVERIFY(about.findChild<QPushButton *>("Button1")->isDefault());
        });
        QVERIFY(window.findChildren<TfrmAbout *>().isEmpty()); // freed once closed
        // The folder is deleted together with dir, so the program path must not go on naming it.
        SetAppPathForTesting({});
    }

    void webLinkStartsTheBrowserWithTheProductPageAndTheBoxStaysOpen()
    {
        QTemporaryDir dir;
        SetAppPathForTesting(dir.path());
        TfrmMain window;
        withAboutBox(window, [](TfrmAbout &about) {
            QTest::mouseClick(about.findChild<QLabel *>("Label2"), Qt::LeftButton);
            const auto requests = ShellOpen::TakeRequests();
            QCOMPARE(requests.size(), 1);
            QCOMPARE(requests[0].kind, ShellOpen::Request::Program);
            QCOMPARE(requests[0].target, QString("x-www-browser"));
            QCOMPARE(requests[0].arguments, QStringList {"http://www.glyphmill.example/index.php?from=software"});
            QVERIFY(about.isVisible());
        });
        SetAppPathForTesting({});
    }

    // Lowered outside, raised inside: dark then light at the top and left,
    // light then dark at the bottom and right.
    void aboutPanelHasAGrooveBevel()
    {
        TfrmAbout about(nullptr);
        auto *panel = about.findChild<QWidget *>("Panel1");
        // grab() paints the panel into a picture although the box is never shown.
        const QImage drawn = panel->grab().toImage();
        const QRgb dark = panel->palette().dark().color().rgb();
        const QRgb light = panel->palette().light().color().rgb();
        const int w = drawn.width();
        const int h = drawn.height();
        // Each side is sampled at its middle, away from the corners where two sides meet. At the
        // left, 0 is the outer pixel and 1 the inner; at the right, w - 1 is the outer and w - 2
        // the inner.
        QCOMPARE(drawn.pixel(0, h / 2), dark);
        QCOMPARE(drawn.pixel(1, h / 2), light);
        QCOMPARE(drawn.pixel(w / 2, 0), dark);
        QCOMPARE(drawn.pixel(w / 2, 1), light);
        QCOMPARE(drawn.pixel(w - 2, h / 2), dark);
        QCOMPARE(drawn.pixel(w - 1, h / 2), light);
        QCOMPARE(drawn.pixel(w / 2, h - 2), dark);
        QCOMPARE(drawn.pixel(w / 2, h - 1), light);
    }

    void okEnterAndEscCloseTheAboutBox_data()
    {
        QTest::addColumn<int>("key"); // 0: OK clicked
        QTest::newRow("OK clicked") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void okEnterAndEscCloseTheAboutBox()
    {
        QFETCH(int, key);
        TfrmAbout about(nullptr);
        // show() starts no modal loop, so the key or click is handled before the call that sends
        // it returns, and the box must be hidden right after.
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QVERIFY(WaitForInputFocus(&about));
        if (key != 0)
            QTest::keyClick(&about, Qt::Key(key));
        else
            QTest::mouseClick(about.findChild<QPushButton *>("Button1"), Qt::LeftButton);
        QVERIFY(!about.isVisible());
    }
};

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
