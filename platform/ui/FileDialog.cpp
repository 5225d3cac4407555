#include "platform/ui/FileDialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QList>

namespace FileDialog {
namespace {
struct Seam {
    QList<Result> answers;
    QList<QPair<bool, QColor>> colors;
    Request last;
    int shown = 0;
};

Seam &seam()
{
    static Seam s;
    return s;
}

Result run(QWidget *parent, const Request &request, QFileDialog::AcceptMode mode)
{
    seam().last = request;
    ++seam().shown;
    if (!seam().answers.isEmpty()) {
        Result r = seam().answers.takeFirst();
        if (r.accepted)
            r.fileName = WithDefaultExt(r.fileName, request.defaultExt);
        return r;
    }
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    if (request.filterIndex >= 1 && request.filterIndex <= request.filters.size())
        dialog.selectNameFilter(request.filters.at(request.filterIndex - 1));
    dialog.setDefaultSuffix(request.defaultExt);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    Result r;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return r;
    r.accepted = true;
    r.fileName = dialog.selectedFiles().first();
    r.filterIndex = static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (r.filterIndex < 1)
        r.filterIndex = request.filterIndex;
    return r;
}
} // namespace

QString WithDefaultExt(const QString &name, const QString &defaultExt)
{
    if (defaultExt.isEmpty() || name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + '.' + defaultExt;
}

Result Open(QWidget *parent, const Request &request)
{
    return run(parent, request, QFileDialog::AcceptOpen);
}

Result Save(QWidget *parent, const Request &request)
{
    return run(parent, request, QFileDialog::AcceptSave);
}

bool PickColor(QWidget *parent, QColor &color)
{
    ++seam().shown;
    if (!seam().colors.isEmpty()) {
        const auto answer = seam().colors.takeFirst();
        if (answer.first)
            color = answer.second;
        return answer.first;
    }
    const QColor chosen = QColorDialog::getColor(color, parent);
    if (!chosen.isValid())
        return false;
    color = chosen;
    return true;
}

void QueueAnswer(const Result &result) { seam().answers.append(result); }
void QueueColor(bool accepted, const QColor &color) { seam().colors.append({accepted, color}); }
Request LastRequest() { return seam().last; }
int DialogsShown() { return seam().shown; }

} // namespace FileDialog
