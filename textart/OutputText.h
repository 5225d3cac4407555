#pragma once

#include <QString>
#include <QStringList>

// The Text Art output as a list of lines, and how a new rendering is joined
// to it.

// A text box's raw text with its paragraph ends and its line separators
// (U+2028, which Shift+Enter types and the box shows as a new line) as "\n".
QString WithPlainLineBreaks(QString raw);

// The length in characters of the longest line; 0 without lines.
int GetOutputWidth(const QStringList &lines);

// A line of a single blank, then the rendering's lines.
QStringList JoinVertically(const QStringList &output, const QStringList &rendering);

// Every output line gains a blank and the rendering's line of the same
// index (nothing more where the rendering is shorter). A longer rendering
// first gets lines of blanks as wide as the longest output line added, so its
// rows start in one column; the existing lines keep their own lengths.
QStringList JoinHorizontally(const QStringList &output, const QStringList &rendering);
