/*
 * Runs a handler and turns its exception into an error box and a false result.
 */
#include "platform/ui/GuardedHandler.h"

#include "platform/GlmError.h"
#include "platform/ui/MessageBox.h"

bool RunGuarded(QWidget *parent, const std::function<void()> &handler)
{
    // GlmError is caught first so that its own message() is shown; for other standard exceptions
    // what() is read as UTF-8.
    try {
        handler();
        return true;
    } catch (const GlmError &error) {
        MessageBox::ShowError(parent, error.message());
    } catch (const std::exception &error) {
        MessageBox::ShowError(parent, QString::fromUtf8(error.what()));
    }
    return false;
}
