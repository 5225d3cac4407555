#include "app/ui/StartWithSplash.h"
#include "app/ui/TfrmSplash.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {
TfrmSplash *TheSplash()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *splash = qobject_cast<TfrmSplash *>(widget))
            return splash;
    return nullptr;
}

// Counts the paint events that reach the splash or a control on it.
class SplashPaints : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && qobject_cast<TfrmSplash *>(static_cast<QWidget *>(watched)->window()))
            ++count;
        return false;
    }
};

// The share of pixels of two pictures of one size that are the same colour.
double SameShare(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    qint64 same = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            same += (a.pixel(x, y) & 0xffffff) == (b.pixel(x, y) & 0xffffff);
    return double(same) / (qint64(a.width()) * a.height());
}
} // namespace

// No event loop runs while the main window is made, so the splash must have
// been exposed and painted before that starts. On a real display (X11) the
// window is mapped some time after it is shown; run there too.
class SplashTest : public QObject {
    Q_OBJECT

private slots:
    void paintedBeforeTheMainWindowIsMade()
    {
        SplashPaints paints;
        qApp->installEventFilter(&paints);
        bool exposed = false;
        int paintsSeen = 0;
        QImage onScreen;
        QImage drawn;
        StartWithSplash([&] {
            TfrmSplash *splash = TheSplash();
            if (!splash)
                return std::make_unique<QWidget>();
            exposed = splash->windowHandle() && splash->windowHandle()->isExposed();
            paintsSeen = paints.count;
            // What the display holds where the splash stands, and what it should hold.
            onScreen = splash->screen()->grabWindow(splash->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            drawn = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
            return std::make_unique<QWidget>();
        });
        qApp->removeEventFilter(&paints);
        QVERIFY(exposed);
        QVERIFY(paintsSeen > 0);
        QCOMPARE(onScreen.size(), QSize(305, 197));
        QVERIFY2(SameShare(onScreen, drawn) > 0.99, "the screen does not show the splash picture");
    }
};

QTEST_MAIN(SplashTest)
#include "SplashTest.moc"
