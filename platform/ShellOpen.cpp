/*
 * Opens files and starts programs or, while capture is on, only records the requests in a list
 * shared by the whole process.
 */
#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace ShellOpen {
namespace {
struct Capture {
    bool on = false;
    QList<Request> requests;
};

Capture &capture()
{
    static Capture c;
    return c;
}
} // namespace

void OpenFile(const QString &fileName)
{
    if (capture().on) {
        capture().requests.append({Request::File, fileName, {}});
        return;
    }
    // A missing file is ignored without an error here, whereas capture records it all the same.
    if (QFileInfo::exists(fileName))
        QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

void StartProgram(const QString &program, const QStringList &arguments)
{
    if (capture().on) {
        capture().requests.append({Request::Program, program, arguments});
        return;
    }
    QProcess::startDetached(program, arguments);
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

QList<Request> TakeRequests()
{
    QList<Request> out;
    // Swapping empties the shared list but leaves capture on, so later requests are still
    // recorded.
    out.swap(capture().requests);
    return out;
}

} // namespace ShellOpen
