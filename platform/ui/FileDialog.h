#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The common dialogs (open, save, colour) behind one seam: a test queues the
// answer of the next dialog and reads back what the dialog was asked.
namespace FileDialog {

struct Request {
    QString title;
    QStringList filters; // "Text File (*.txt)" style entries, in order
    int filterIndex = 1; // 1-based: the first filter is 1
    QString defaultExt;  // without the dot; added when the name has none
    QString fileName;    // initial name
    bool overwritePrompt = false;
    // Open only: the picture of the file under the cursor, shown beside the
    // list; a null picture, or an error, shows nothing.
    std::function<QImage(const QString &path)> preview;
};

struct Result {
    bool accepted = false;
    QString fileName;
    int filterIndex = 1;
};

Result Open(QWidget *parent, const Request &request);
Result Save(QWidget *parent, const Request &request);

// "name" gets ".ext" when it has no extension of its own.
QString WithDefaultExt(const QString &name, const QString &defaultExt);

// Colour dialog; returns false when cancelled.
bool PickColor(QWidget *parent, QColor &color);

// Test seam. Queued answers are taken in order by the next dialogs.
void QueueAnswer(const Result &result);
void QueueColor(bool accepted, const QColor &color);
Request LastRequest();
int DialogsShown();

} // namespace FileDialog
