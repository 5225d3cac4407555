#pragma once

#include "convert/RtfDocument.h"
#include "platform/Raster.h"

#include <QString>
#include <QStringList>

// ".html" is appended unless the name's last five characters, upper-cased,
// are ".HTML" (so "page.htm" becomes "page.htm.html").
QString HtmlFileName(const QString &fileName);

// The picture rule: ext (with its dot) is appended unless the name already
// ends with exactly it; case counts, so "art.JPG" becomes "art.JPG.jpg".
QString AddFileExt(const QString &fileName, const QString &ext);

// The picture writers with their defaults: JPEG at quality 90, GIF through
// the fixed palette of 216 colours. Throw GlmError.
void SaveAsJpeg(const Bitmap24 &picture, const QString &fileName);
void SaveAsGif(const Bitmap24 &picture, const QString &fileName);

// The drawing saved by the save dialog's filter (1 JPEG, 2 GIF, 3 Windows
// bitmap) under the name with the filter's extension; returns that name, or
// an empty text for another filter, which writes nothing.
QString SavePictureOutput(const Bitmap24 &picture, const QString &fileName, int filterIndex);

// A byte-for-byte copy that replaces the target. A failure is not reported:
// the page is written again by the next HTML rendering anyway.
void CopyHtmlFile(const QString &from, const QString &to);

// The document as RTF. Throws GlmError when the file cannot be written; an
// existing file is only replaced once the new one is whole.
void SaveRtfFile(const RtfDocument &doc, const QString &fileName);
