#pragma once

#include <QString>

class QWidget;

// The program's two message boxes, behind one seam so a window test can
// see what would have been shown without a modal loop.
namespace MessageBox {

// Caption "Information", information icon, one OK button.
void ShowInformation(QWidget *parent, const QString &message);

// The standard error box: caption "Glyphmill", error icon, one OK button,
// a full stop added when the last character sorts after it.
void ShowError(QWidget *parent, const QString &message);

// The error box's text for a message.
QString ErrorText(const QString &message);

// Test seam: while capturing, no box is shown; each box's text is recorded.
struct Shown {
    enum Kind { Information, Error } kind;
    QString text;
};
void StartCapture();
void StopCapture();
QList<Shown> TakeShown();

} // namespace MessageBox
