/*
 * Holds text as a list of lines and repeats each change in an optional QTextDocument. The list is
 * changed first and works without a view. Row numbers double as block numbers of the document, so
 * a line must not contain a line break.
 */
#include "freedraw/FreeDrawText.h"

#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

FreeDrawText::FreeDrawText(QTextDocument *view) : mView(view)
{
    // Every stroke edits the view; an undo history would only grow.
    if (mView)
        mView->setUndoRedoEnabled(false);
}

void FreeDrawText::SetLines(const QStringList &lines)
{
    mLines = lines;
    if (mView)
        mView->setPlainText(mLines.join(QLatin1Char('\n')));
}

void FreeDrawText::AppendLines(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    // An empty document still has one block, so inserting a leading line break here would put each
    // line one block too low.
    if (mLines.isEmpty()) {
        SetLines(lines);
        return;
    }
    mLines.append(lines);
    if (mView) {
        QTextCursor cursor(mView);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
    }
}

void FreeDrawText::ReplaceLine(int row, const QString &line)
{
    // Kept because the view still shows the old text, which the comparison needs; row must be a
    // valid index.
    const QString before = mLines.at(row);
    mLines[row] = line;
    if (mView)
        ReplaceInView(row, before, line);
}

void FreeDrawText::Clear()
{
    mLines.clear();
    if (mView)
        mView->clear();
}

// Rewrites only the span between the common start and end of the two lines,
// so a one-character change edits one character of the view.
void FreeDrawText::ReplaceInView(int row, const QString &before, const QString &after)
{
    const QTextBlock block = mView->findBlockByNumber(row);
    if (!block.isValid())
        return;
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    // Stopping at shorter - head keeps the common end from overlapping the common start, as in
    // "aa" to "aaa".
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    if (head == before.size() && head == after.size())
        return;
    QTextCursor cursor(mView);
    cursor.setPosition(block.position() + static_cast<int>(head));
    // For "abc" to "axc", head and tail are 1, so only "b" is selected and replaced by "x".
    cursor.setPosition(block.position() + static_cast<int>(before.size() - tail), QTextCursor::KeepAnchor);
    cursor.insertText(after.mid(head, after.size() - head - tail));
}
