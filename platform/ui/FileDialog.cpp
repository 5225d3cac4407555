/*
 * Shows Qt's file and colour dialogs, or answers from queues kept in one static Seam. Open and
 * Save go through run, which records the request and counts the call before it takes a queued
 * answer or runs a real dialog. PickColor counts in the same place but has its own queue and
 * records no request. Filters are converted for Qt on the way in, and the chosen one goes back as
 * a 1-based index.
 */
#include "platform/ui/FileDialog.h"

#include "platform/ui/ShrinkToFit.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QList>
#include <exception>

namespace FileDialog {
namespace {
// Both queues are used up from the front. shown also counts the calls a queue answered, and it is
// never reset here, so a test should compare it with an earlier reading.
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

// Qt parts a filter's patterns at blanks, Windows at semicolons: without
// this "All (*.jpg;*.bmp)" would match no file at all.
QStringList qtFilters(const QStringList &filters)
{
    QStringList converted;
    for (QString filter : filters) {
        // Only the part from the last parenthesis on is changed: "A;B (*.jpg;*.bmp)" becomes "A;B
        // (*.jpg *.bmp)". A filter without one stays as it is.
        const qsizetype open = filter.lastIndexOf('(');
        if (open >= 0)
            filter.replace(open, filter.size() - open, filter.mid(open).replace(';', ' '));
        converted.append(filter);
    }
    return converted;
}

QPixmap previewPixmap(const Request &request, const QString &path, QSize area)
{
    // Stays null for a folder, a missing file or a failed read; the pixmap is then null too and
    // clears the pane of the previous picture.
    QImage picture;
    try {
        if (QFileInfo(path).isFile())
            picture = request.preview(path);
    } catch (const std::exception &) {
        // A file that cannot be read simply shows no preview.
    }
    return ShrinkToFit(picture, area);
}

// Qt's own dialog, with a preview pane at the right of the file list.
void addPreview(QFileDialog &dialog, const Request &request)
{
    // The option must come before layout() is read, because a native dialog has no Qt layout to
    // put the pane in. If the layout is not a grid, the dialog simply has no preview.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
    if (!grid)
        return;
    auto *pane = new QLabel(&dialog);
    pane->setObjectName(QStringLiteral("PicturePreview"));
    pane->setFixedSize(160, 160);
    pane->setAlignment(Qt::AlignCenter);
    pane->setFrameShape(QFrame::StyledPanel);
    // A new column after the last one, as tall as all the rows.
    grid->addWidget(pane, 0, grid->columnCount(), grid->rowCount(), 1);
    pane->setPixmap(previewPixmap(request, request.fileName, pane->contentsRect().size()));
    // The lambda holds its own copy of the request. With pane as the context object, the
    // connection ends when the label is destroyed.
    QObject::connect(&dialog, &QFileDialog::currentChanged, pane, [pane, request](const QString &path) {
        pane->setPixmap(previewPixmap(request, path, pane->contentsRect().size()));
    });
}

Result takeQueuedAnswer(const Request &request)
{
    Result r = seam().answers.takeFirst();
    // Does for a queued name what setDefaultSuffix does in the real dialog, so both ways give the
    // caller a name with its extension.
    if (r.accepted)
        r.fileName = WithDefaultExt(r.fileName, request.defaultExt);
    return r;
}

Result runDialog(QWidget *parent, const Request &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(mode);
    // Opening demands a file that exists; saving must also accept a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = qtFilters(request.filters);
    dialog.setNameFilters(filters);
    // The request counts from 1, the list from 0: index 2 selects filters.at(1). An index outside
    // the list selects nothing.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(request.filterIndex - 1));
    dialog.setDefaultSuffix(request.defaultExt);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    if (mode == QFileDialog::AcceptOpen && request.preview)
        addPreview(dialog, request);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    Result r;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return r;
    r.accepted = true;
    r.fileName = dialog.selectedFiles().first();
    // The dialog knows the converted texts, so the search is in filters, not request.filters. A
    // text that is not found gives -1 + 1 = 0, and the requested index is returned instead.
    r.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (r.filterIndex < 1)
        r.filterIndex = request.filterIndex;
    return r;
}

Result run(QWidget *parent, const Request &request, QFileDialog::AcceptMode mode)
{
    seam().last = request;
    ++seam().shown;
    if (!seam().answers.isEmpty())
        return takeQueuedAnswer(request);
    return runDialog(parent, request, mode);
}
} // namespace

QString WithDefaultExt(const QString &name, const QString &defaultExt)
{
    // With "txt", "notes" becomes "notes.txt" while "notes.old" keeps its own extension. An empty
    // name stays empty.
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
        // A queued refusal leaves the caller's colour as it was, just as a cancelled dialog does.
        if (answer.first)
            color = answer.second;
        return answer.first;
    }
    const QColor chosen = QColorDialog::getColor(color, parent);
    // getColor reports a cancel by an invalid colour, which must not reach the caller.
    if (!chosen.isValid())
        return false;
    color = chosen;
    return true;
}

void QueueAnswer(const Result &result)
{
    seam().answers.append(result);
}
void QueueColor(bool accepted, const QColor &color)
{
    seam().colors.append({accepted, color});
}
Request LastRequest()
{
    return seam().last;
}
int DialogsShown()
{
    return seam().shown;
}

} // namespace FileDialog
