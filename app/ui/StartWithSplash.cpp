#include "app/ui/StartWithSplash.h"

#include "app/ui/TfrmSplash.h"
#include "ui_TfrmSplash.h"

#include <QCoreApplication>

std::unique_ptr<QWidget> StartWithSplash(const std::function<std::unique_ptr<QWidget>()> &create)
{
    TfrmSplash splash;
    splash.Controls().Button1->setText(QStringLiteral("Starting up..."));
    splash.Controls().Button1->setEnabled(false);
    splash.show();
    // No event loop runs yet: paint the splash now, before the long work.
    splash.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    std::unique_ptr<QWidget> window = create();
    splash.close();
    return window;
}
