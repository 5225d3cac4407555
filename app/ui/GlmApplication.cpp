/*
 * Wraps the delivery of events so that an exception from a handler ends in an error box over the
 * active window instead of leaving the event loop.
 */
#include "app/ui/GlmApplication.h"

#include "platform/GlmError.h"
#include "platform/ui/MessageBox.h"

GlmApplication::GlmApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Glyphmill"));
}

bool GlmApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const GlmError &error) {
        MessageBox::ShowError(activeWindow(), error.message());
    } catch (const std::exception &error) {
        MessageBox::ShowError(activeWindow(), QString::fromUtf8(error.what()));
    }
    // After an error the event is reported as not handled.
    return false;
}
