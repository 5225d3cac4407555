/*
 * Asks for a text file's name and writes lines to it. SaveLines gets the name through Execute and,
 * when it was accepted, runs the write inside RunGuarded, so a failure ends in an error box.
 */
#include "platform/ui/SaveDlgText.h"

#include "platform/TextFile.h"
#include "platform/ui/GuardedHandler.h"

namespace SaveDlgText {

FileDialog::Result Execute(QWidget *parent)
{
    // Kept between calls for as long as the program runs, and so common to all callers. A cancel
    // leaves it unchanged.
    static QString lastName;
    FileDialog::Request request;
    request.title = QStringLiteral("Save As");
    request.filters = {QStringLiteral("Text Documents (*.txt)")};
    request.defaultExt = QStringLiteral("txt");
    request.fileName = lastName;
    request.overwritePrompt = true;
    const FileDialog::Result result = FileDialog::Save(parent, request);
    if (result.accepted)
        lastName = result.fileName;
    return result;
}

void SaveLines(QWidget *parent, const QStringList &lines)
{
    const FileDialog::Result result = Execute(parent);
    if (!result.accepted)
        return;
    RunGuarded(parent, [&] { WriteTextLines(lines, result.fileName); });
}

} // namespace SaveDlgText
