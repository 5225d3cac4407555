#include "convert/RtfWriter.h"

#include "convert/RtfTextFiller.h"

#include <QColor>
#include <QHash>
#include <QTextCursor>
#include <QTextDocument>

namespace {
bool isMarkup(char16_t unit)
{
    return unit == '\\' || unit == '{' || unit == '}' || unit < 0x20;
}

void appendAscii(QByteArray &out, char16_t unit)
{
    static const char hex[] = "0123456789abcdef";
    if (unit == '\t')
        out.append("\\tab ");
    else if (unit < 0x20)
        out.append("\\'").append(hex[unit >> 4]).append(hex[unit & 0xF]);
    else if (isMarkup(unit))
        out.append('\\').append(static_cast<char>(unit));
    else
        out.append(static_cast<char>(unit));
}

void appendEscaped(QByteArray &out, QStringView text)
{
    bool afterUnicode = false;
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (unit >= 0x80) {
            // \uN takes a signed 16-bit N; a character outside the BMP is
            // its two surrogates, each written this way.
            out.append("\\u").append(QByteArray::number(static_cast<std::int16_t>(unit))).append('?');
            afterUnicode = true;
            continue;
        }
        // Some readers skip the whole word after \uN? instead of its one
        // fallback character; an empty group ends that word.
        if (afterUnicode && !isMarkup(unit))
            out += "{}";
        afterUnicode = false;
        appendAscii(out, unit);
    }
}

void appendColorEntry(QByteArray &table, TColor color)
{
    table.append("\\red").append(QByteArray::number(color & 0xFF));
    table.append("\\green").append(QByteArray::number(color >> 8 & 0xFF));
    table.append("\\blue").append(QByteArray::number(color >> 16 & 0xFF)).append(';');
}

// Colour table indexes by first use; index 0 stays the reader's default.
QHash<TColor, int> colorIndexes(const RtfDocument &doc, QByteArray &table)
{
    QHash<TColor, int> index;
    table = "{\\colortbl ;";
    for (const RtfRun &run : doc.Runs) {
        if (index.contains(run.Color))
            continue;
        index.insert(run.Color, static_cast<int>(index.size()) + 1);
        appendColorEntry(table, run.Color);
    }
    table += "}\n";
    return index;
}

QByteArray header(const RtfDocument &doc)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fmodern\\fcharset0 ";
    appendEscaped(out, doc.FontName);
    out += ";}}\n";
    return out;
}

QByteArray characterFormat(const RtfDocument &doc)
{
    QByteArray out = "\\pard\\plain\\f0\\fs" + QByteArray::number(2 * doc.FontSize);
    if (doc.Bold)
        out += "\\b";
    if (doc.Italic)
        out += "\\i";
    return out + '\n';
}
} // namespace

QByteArray WriteRtf(const RtfDocument &doc)
{
    QByteArray colorTable;
    const QHash<TColor, int> index = colorIndexes(doc, colorTable);
    QByteArray out = header(doc) + colorTable + characterFormat(doc);
    out.reserve(out.size() + 2 * qsizetype(doc.TextLength()) + 8 * qsizetype(doc.Runs.size()));
    std::size_t currentRun = doc.Runs.size();
    ForEachRtfPiece(doc, [&](const RtfPiece &piece) {
        if (piece.Run != currentRun) {
            currentRun = piece.Run;
            out.append("\\cf").append(QByteArray::number(index.value(doc.Runs[piece.Run].Color))).append(' ');
        }
        if (piece.LineBreak)
            out += "\\par\n";
        else
            appendEscaped(out, piece.Text);
    });
    return out + "}\n";
}

void FillTextDocument(QTextDocument &doc, const RtfDocument &rtf, const QFont &font)
{
    RtfTextFiller filler(doc, rtf, font);
    filler.FillRows(static_cast<int>(rtf.Rows.size()));
}

QFont RtfDocumentFont(const RtfDocument &doc)
{
    QFont font(doc.FontName);
    if (doc.FontSize > 0)
        font.setPointSize(doc.FontSize);
    font.setBold(doc.Bold);
    font.setItalic(doc.Italic);
    return font;
}
