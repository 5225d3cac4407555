#pragma once

#include "convert/Progress.h"
#include "convert/rImgInfo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// The page header: the template's lines joined with nothing between them,
// the placeholders replaced in a fixed order, without regard to case.
QString FillHtmlTemplate(const QStringList &templateLines, const rImgInfo &info);

// The piece of a row line for one pixel: its pair, preceded by a Font tag
// when its colour differs from lastColor (an empty lastColor opens the first).
QString MakeColorRun(const QString &color, QStringView pair, const QString &lastColor);

// A text file as lines, whichever of CR LF, LF or CR ends them. Throws
// GlmError when the file cannot be read.
QStringList ReadTemplateLines(const QString &fileName);

// The whole page as written: header, one line per pixel row, the closing
// line, each ended by CR LF. step() runs once per row.
QByteArray BuildHtmlPage(const Bitmap24 &picture, const rImgInfo &info, const QStringList &templateLines,
                         const ProgressFn &step);

// Builds the page of picture from AppPath() + "Template.html" and writes it
// to AppPath() + "Output/<tick count>.html"; returns that path. Throws
// GlmError when the template cannot be read (before any row is built) or the
// page cannot be written.
QString BuildHtmlOutput(const Bitmap24 &picture, const rImgInfo &info, const ProgressFn &step);
