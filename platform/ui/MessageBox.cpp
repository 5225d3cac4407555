/*
 * Shows information, error and yes/no boxes, or records their texts while capture is on. Each of
 * the three checks the shared Capture before it reaches QMessageBox, so a captured call returns at
 * once.
 */
#include "platform/ui/MessageBox.h"

#include <QList>
#include <QMessageBox>

namespace MessageBox {
namespace {
struct Capture {
    bool on = false;
    QList<Shown> shown;
    QList<bool> answers;
};

Capture &capture()
{
    static Capture c;
    return c;
}
} // namespace

QString ErrorText(const QString &message)
{
    // Compared by character code: "Disk full" gains a full stop, while "Disk full." and "Failed
    // (5)" stay, as ")" sorts before it. An empty message stays empty.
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

bool AskYesNo(QWidget *parent, const QString &caption, const QString &message)
{
    if (capture().on) {
        capture().shown.append({Shown::Question, message});
        return capture().answers.isEmpty() ? true : capture().answers.takeFirst();
    }
    // Anything but Yes, closing the box included, counts as no.
    return QMessageBox::question(parent, caption, message, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

void StartCapture()
{
    // This also clears the queued answers, so QueueAnswer must be called after StartCapture.
    capture() = Capture {};
    capture().on = true;
}

void StopCapture() { capture() = Capture {}; }

QList<Shown> TakeShown()
{
    // Only the record is emptied; capture stays on and queued answers stay queued.
    QList<Shown> out;
    out.swap(capture().shown);
    return out;
}

void QueueAnswer(bool yes) { capture().answers.append(yes); }

} // namespace MessageBox
