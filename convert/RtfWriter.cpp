#include "convert/RtfWriter.h"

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
    if (unit == '\t')
        out += "\\tab ";
    else if (unit < 0x20)
        out += "\\'" + QByteArray::number(unit, 16).rightJustified(2, '0');
    else if (isMarkup(unit))
        out += '\\' + QByteArray(1, static_cast<char>(unit));
    else
        out += static_cast<char>(unit);
}

void appendEscaped(QByteArray &out, QStringView text)
{
    bool afterUnicode = false;
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (unit >= 0x80) {
            // \uN takes a signed 16-bit N; a character outside the BMP is
            // its two surrogates, each written this way.
            out += "\\u" + QByteArray::number(static_cast<std::int16_t>(unit)) + '?';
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

QByteArray colorEntry(TColor color)
{
    return "\\red" + QByteArray::number(color & 0xFF) + "\\green" + QByteArray::number(color >> 8 & 0xFF)
        + "\\blue" + QByteArray::number(color >> 16 & 0xFF) + ';';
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
        table += colorEntry(run.Color);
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

QTextCharFormat runFormat(const QFont &font, TColor color)
{
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(QColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF));
    return format;
}
} // namespace

QByteArray WriteRtf(const RtfDocument &doc)
{
    QByteArray colorTable;
    const QHash<TColor, int> index = colorIndexes(doc, colorTable);
    QByteArray out = header(doc) + colorTable + characterFormat(doc);
    std::size_t currentRun = doc.Runs.size();
    ForEachRtfPiece(doc, [&](const RtfPiece &piece) {
        if (piece.Run != currentRun) {
            currentRun = piece.Run;
            out += "\\cf" + QByteArray::number(index.value(doc.Runs[piece.Run].Color)) + ' ';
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
    doc.clear();
    doc.setDefaultFont(font);
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    QTextCharFormat format = runFormat(font, 0);
    std::size_t currentRun = rtf.Runs.size();
    ForEachRtfPiece(rtf, [&](const RtfPiece &piece) {
        if (piece.Run != currentRun) {
            currentRun = piece.Run;
            format = runFormat(font, rtf.Runs[piece.Run].Color);
        }
        if (piece.LineBreak)
            cursor.insertBlock(QTextBlockFormat(), format);
        else
            cursor.insertText(piece.Text.toString(), format);
    });
    cursor.endEditBlock();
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
