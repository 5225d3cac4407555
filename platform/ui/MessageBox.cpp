/*
 * Shows information and error messages, or records them in a static Capture while capturing is on.
 * An error gets its full stop before that choice, so the recorded text is the one the box would
 * show. Starting and stopping both clear the record, so TakeShown must be called before
 * StopCapture.
 */
#include "platform/ui/MessageBox.h"

#include <QList>
#include <QMessageBox>

namespace MessageBox {
namespace {
struct Capture {
    bool on = false;
    QList<Shown> shown;
};

Capture &capture()
{
    static Capture c;
    return c;
}
} // namespace

QString ErrorText(const QString &message)
{
    // Compares character codes: "Failed" becomes "Failed.", while a text ending in "!", ")" or "."
    // stays, as these do not sort after the full stop.
    if (!message.isEmpty() && message.back() > QChar('.'))
        return message + '.';
    return message;
}

void ShowInformation(QWidget *parent, const QString &message)
{
    if (capture().on) {
        capture().shown.append({Shown::Information, message});
        return;
    }
    QMessageBox::information(parent, QStringLiteral("Information"), message, QMessageBox::Ok);
}

void ShowError(QWidget *parent, const QString &message)
{
    const QString text = ErrorText(message);
    if (capture().on) {
        capture().shown.append({Shown::Error, text});
        return;
    }
    QMessageBox::critical(parent, QStringLiteral("Glyphmill"), text, QMessageBox::Ok);
}

void StartCapture()
{
    capture() = Capture {};
    capture().on = true;
}

void StopCapture()
{
    capture() = Capture {};
}

QList<Shown> TakeShown()
{
    QList<Shown> out;
    // The swap empties the record but leaves capturing on, so the next call returns only newer
    // boxes.
    out.swap(capture().shown);
    return out;
}

} // namespace MessageBox
