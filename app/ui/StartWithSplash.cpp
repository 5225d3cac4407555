#include "app/ui/StartWithSplash.h"

#include "app/ui/TfrmSplash.h"
#include "ui_TfrmSplash.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

namespace {
// The window system maps a shown window a little later (through the window
// manager); until it is exposed a repaint draws nothing on the screen. The
// bound only matters where no exposure ever comes.
constexpr int kExposeWaitMs = 1500;

class ExposeWatch : public QObject {
public:
    ExposeWatch(QWindow *window, QEventLoop &loop) : mWindow(window), mLoop(loop) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && mWindow->isExposed())
            mLoop.quit();
        return false;
    }

private:
    QWindow *mWindow;
    QEventLoop &mLoop;
};

void WaitUntilExposed(QWindow *window)
{
    if (!window || window->isExposed())
        return;
    QEventLoop loop;
    ExposeWatch watch(window, loop);
    window->installEventFilter(&watch);
    QTimer::singleShot(kExposeWaitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    window->removeEventFilter(&watch);
}
} // namespace

std::unique_ptr<QWidget> StartWithSplash(const std::function<std::unique_ptr<QWidget>()> &create)
{
    TfrmSplash splash;
    splash.Controls().Button1->setText(QStringLiteral("Starting up..."));
    splash.Controls().Button1->setEnabled(false);
    splash.show();
    // No event loop runs while the main window is made: paint the splash
    // now, once it is on the screen, so that it shows during the long work.
    WaitUntilExposed(splash.windowHandle());
    splash.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    std::unique_ptr<QWidget> window = create();
    splash.close();
    return window;
}
