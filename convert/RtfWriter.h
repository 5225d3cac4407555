#pragma once

#include "convert/ChunkedOutput.h"
#include "convert/RtfDocument.h"

#include <QByteArray>
#include <QFont>

class QTextDocument;

// The RTF text of a document: one font, a colour table of the colours used,
// one paragraph a row, a colour change per run. Pure ASCII: characters above
// 127 are written as \uN with a "?" for readers that skip it. A large
// document is made in bands of rows at the same time (bandRows each, or, when
// 0, a size that suits the document).
QByteArray WriteRtf(const RtfDocument &doc, int bandRows = 0);
// The same, written to out as it is made.
void WriteRtf(ChunkedOutput &out, const RtfDocument &doc, int bandRows = 0);

// Fills a rich-text document with the rows, each run in its colour, all in
// the given font; every row, the last one too, ends with a paragraph break.
void FillTextDocument(QTextDocument &doc, const RtfDocument &rtf, const QFont &font);

// The font a document's text is shown in: its name, size in points, bold
// and italic.
QFont RtfDocumentFont(const RtfDocument &doc);
