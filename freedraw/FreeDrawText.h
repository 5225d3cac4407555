#pragma once

#include <QPointer>
#include <QStringList>
#include <QTextDocument>

// The free-draw text: its lines, and the document of the view that shows
// them. A stroke rewrites one line, and only that line's block of the view.
class FreeDrawText {
public:
    explicit FreeDrawText(QTextDocument *view = nullptr);

    int LineCount() const { return static_cast<int>(mLines.size()); }
    const QString &Line(int row) const { return mLines.at(row); }
    const QStringList &Lines() const { return mLines; }

    void SetLines(const QStringList &lines);
    void AppendLines(const QStringList &lines);
    void ReplaceLine(int row, const QString &line);
    void Clear();

private:
    void ReplaceInView(int row, const QString &before, const QString &after);

    QStringList mLines;
    QPointer<QTextDocument> mView;
};
