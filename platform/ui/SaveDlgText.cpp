#include "platform/ui/SaveDlgText.h"

namespace SaveDlgText {

FileDialog::Result Execute(QWidget *parent)
{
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

} // namespace SaveDlgText
