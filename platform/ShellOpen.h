#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Opening a file with the desktop's viewer and starting a program, both
// without waiting and without looking at the result.
namespace ShellOpen {

// Opens the file with the viewer the desktop has for it; a missing file
// opens nothing.
void OpenFile(const QString &fileName);

// Starts the program detached with these arguments, passed as they are (no
// shell reads them); a missing program starts nothing.
void StartProgram(const QString &program, const QStringList &arguments);

// Test seam: while capturing, nothing is opened or started; each request is
// recorded instead.
struct Request {
    enum Kind { File, Program } kind;
    QString target;
    QStringList arguments;
};
void StartCapture();
void StopCapture();
QList<Request> TakeRequests();

} // namespace ShellOpen
