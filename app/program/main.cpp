/*
 * Prepares the process for the web view, builds the main window behind the splash and runs the
 * event loop. A GlmError or std::exception thrown while the window is made is shown in an error
 * box and ends the program with code 1.
 */
#include "app/ui/GlmApplication.h"
#include "app/ui/StartWithSplash.h"
#include "app/ui/TfrmMain.h"
#include "platform/GlmError.h"
#include "platform/ui/MessageBox.h"

#include <QWidget>
#include <unistd.h>

int main(int argc, char *argv[])
{
    // The web view's sandbox refuses root; every other user keeps it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt wants this attribute set before the application object exists, so it must stay above app.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    GlmApplication app(argc, argv);

    // Declared after app, so it is destroyed before it: a widget must not outlive the application
    // object.
    std::unique_ptr<QWidget> frmMain;
    try {
        frmMain = StartWithSplash([] { return std::make_unique<TfrmMain>(); });
    } catch (const GlmError &error) {
        MessageBox::ShowError(nullptr, error.message());
        return 1;
    } catch (const std::exception &error) {
        MessageBox::ShowError(nullptr, QString::fromUtf8(error.what()));
        return 1;
    }
    frmMain->show();
    return app.exec();
}
