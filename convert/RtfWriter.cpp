#include "convert/RtfWriter.h"

#include "convert/RtfColorTable.h"
#include "convert/RtfPage.h"
#include "convert/RtfPieces.h"
#include "convert/RtfTextFiller.h"

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>

namespace {
bool isMarkup(char16_t unit)
{
    return unit == '\\' || unit == '{' || unit == '}' || unit < 0x20;
}

char *putText(char *out, const char *text)
{
    while (*text)
        *out++ = *text++;
    return out;
}

// Two decimal digits at a time: the writer puts a number in every run.
constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

char *putNumber(char *out, int value)
{
    if (value < 0)
        *out++ = '-';
    unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    char digits[12];
    char *end = digits + sizeof(digits);
    char *first = end;
    while (magnitude >= 100) {
        const unsigned pair = magnitude % 100;
        magnitude /= 100;
        first -= 2;
        first[0] = kDigitPairs[2 * pair];
        first[1] = kDigitPairs[2 * pair + 1];
    }
    if (magnitude >= 10) {
        first -= 2;
        first[0] = kDigitPairs[2 * magnitude];
        first[1] = kDigitPairs[2 * magnitude + 1];
    } else {
        *--first = char('0' + magnitude);
    }
    while (first != end)
        *out++ = *first++;
    return out;
}

char *putAscii(char *out, char16_t unit)
{
    static const char hex[] = "0123456789abcdef";
    if (unit == '\t')
        return putText(out, "\\tab ");
    if (unit < 0x20) {
        *out++ = '\\';
        *out++ = '\'';
        *out++ = hex[unit >> 4];
        *out++ = hex[unit & 0xF];
    } else {
        if (isMarkup(unit))
            *out++ = '\\';
        *out++ = static_cast<char>(unit);
    }
    return out;
}

// At most 9 bytes a unit ("\u-32768?" or "{}" and an escaped character).
constexpr qsizetype kBytesPerUnit = 9;

char *putEscaped(char *out, QStringView text)
{
    bool afterUnicode = false;
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (unit >= 0x80) {
            // \uN takes a signed 16-bit N; a character outside the BMP is
            // its two surrogates, each written this way.
            out = putText(out, "\\u");
            out = putNumber(out, static_cast<std::int16_t>(unit));
            *out++ = '?';
            afterUnicode = true;
            continue;
        }
        // Some readers skip the whole word after \uN? instead of its one
        // fallback character; an empty group ends that word.
        if (afterUnicode && !isMarkup(unit))
            out = putText(out, "{}");
        afterUnicode = false;
        if (unit >= 0x20 && !isMarkup(unit))
            *out++ = static_cast<char>(unit);
        else
            out = putAscii(out, unit);
    }
    return out;
}

void appendEscaped(QByteArray &out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + kBytesPerUnit * text.size());
    out.resize(putEscaped(out.data() + start, text) - out.constData());
}

void writeColorTable(ChunkedOutput &out, const std::vector<TColor> &colors)
{
    out.Append("{\\colortbl ;", 12);
    for (const TColor color : colors) {
        char *end = putText(out.Room(40), "\\red");
        end = putNumber(end, int(color & 0xFF));
        end = putText(end, "\\green");
        end = putNumber(end, int(color >> 8 & 0xFF));
        end = putText(end, "\\blue");
        end = putNumber(end, int(color >> 16 & 0xFF));
        *end++ = ';';
        out.Advance(end);
    }
    out.Append("}\n", 2);
}

// A hand-made document without a colour table gets one here.
RtfDocument withColorIndexes(const RtfDocument &doc)
{
    RtfDocument indexed = doc;
    indexed.ColorTable = NumberRtfColors(indexed.Runs);
    return indexed;
}

QByteArray header(const RtfDocument &doc)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fmodern\\fcharset0 ";
    appendEscaped(out, doc.FontName);
    out += ";}}\n";
    return out;
}

// Paper and margins that keep each row on one line in a word processor.
QByteArray pageFormat(const RtfDocument &doc)
{
    const RtfPage page = RtfPageOf(doc);
    const QByteArray margin = QByteArray::number(page.Margin);
    return "\\paperw" + QByteArray::number(page.Width) + "\\paperh" + QByteArray::number(page.Height) + "\\margl"
        + margin + "\\margr" + margin + "\\margt" + margin + "\\margb" + margin + '\n';
}

// No space between the rows' paragraphs.
QByteArray characterFormat(const RtfDocument &doc)
{
    QByteArray out = "\\pard\\sb0\\sa0\\plain\\f0\\fs" + QByteArray::number(2 * doc.FontSize);
    if (doc.Bold)
        out += "\\b";
    if (doc.Italic)
        out += "\\i";
    return out + '\n';
}

void writeBody(ChunkedOutput &out, const RtfDocument &doc)
{
    std::size_t currentRun = doc.Runs.size();
    VisitRtfPieces(doc, [&](const RtfPiece &piece) {
        char *end = out.Room(24 + kBytesPerUnit * piece.Text.size());
        if (piece.Run != currentRun) {
            currentRun = piece.Run;
            end = putText(end, "\\cf");
            end = putNumber(end, doc.Runs[piece.Run].ColorIndex);
            *end++ = ' ';
        }
        end = piece.LineBreak ? putText(end, "\\par\n") : putEscaped(end, piece.Text);
        out.Advance(end);
    });
}
} // namespace

void WriteRtf(ChunkedOutput &out, const RtfDocument &doc)
{
    if (doc.ColorTable.empty() && !doc.Runs.empty()) {
        WriteRtf(out, withColorIndexes(doc));
        return;
    }
    out.Append(header(doc));
    writeColorTable(out, doc.ColorTable);
    out.Append(pageFormat(doc) + characterFormat(doc));
    writeBody(out, doc);
    out.Append("}\n", 2);
}

QByteArray WriteRtf(const RtfDocument &doc)
{
    ChunkedBytes rtf;
    WriteRtf(rtf.Output(), doc);
    return rtf.Take();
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
