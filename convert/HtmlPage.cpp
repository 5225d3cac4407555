/*
 * Builds the HTML page as a filled-in template header, the coloured pixel rows and a fixed closing
 * line. Both builders go through writePage, which writes to a ChunkedOutput: BuildHtmlPage
 * collects the bytes in memory, while BuildHtmlOutput reads the template first and then sends them
 * to a file. The elements closed at the end are opened by the rows and the template, so the three
 * parts must be kept in step.
 */
#include "convert/HtmlPage.h"

#include "convert/CharSets.h"
#include "convert/CharStream.h"
#include "convert/ColorText.h"
#include "convert/HtmlRows.h"
#include "convert/OutputFile.h"
#include "platform/AppPath.h"
#include "platform/GlmError.h"
#include "platform/TickCount.h"
#include "platform/TickCountText.h"

#include <QFile>

namespace {
// The first closing tag ends the colour run that the rows leave open; the other elements have to
// be opened by the template.
constexpr char kClosingLine[] = "</Font></Font></pre></div></body></html>\r\n";

QString alignName(Alignment align)
{
    switch (align) {
    case Alignment::Center: return QStringLiteral("Center");
    case Alignment::Right: return QStringLiteral("Right");
    case Alignment::Left: break;
    }
    return QStringLiteral("Left");
}

// "<" and ">" would open tags in the page; nothing else is escaped. Mapping
// the text the stream is repeated or drawn from gives the same stream as
// mapping the stream itself, for a fraction of the work.
QString pageSource(const rImgInfo &info)
{
    // A custom text that is not empty wins over the mode's own character set, whatever the mode.
    QString source = info.CustomChar.isEmpty() ? CharSetOfMode(info.CharMode).toString() : info.CustomChar;
    // One character replaces one character, so the length of the source stays the same.
    source.replace(u'<', u'x');
    source.replace(u'>', u'x');
    return source;
}

QString cannotCreate(const QString &fileName, const QString &reason)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, reason);
}

void writePage(ChunkedOutput &out, const Bitmap24 &picture, const rImgInfo &info, const QStringList &templateLines,
               const ProgressFn &step)
{
    // WriteHtmlRows needs the 24-bit format, as it steps through the pixels three bytes at a time.
    // The copy has to live until the rows are written, because they are read from it by reference.
    const Bitmap24 rows = ToBitmap24(picture);
    out.Append(FillHtmlTemplate(templateLines, info).toUtf8() + "\r\n");
    // Random characters are drawn band by band as the rows are written.
    WriteHtmlRows(out, rows, RowStream::Of(rows.width(), rows.height(), info.CharMode, pageSource(info)), step);
    out.Append(kClosingLine, sizeof(kClosingLine) - 1);
}
} // namespace

QString FillHtmlTemplate(const QStringList &templateLines, const rImgInfo &info)
{
    // The order counts: each replacement searches the whole header, values put in by earlier ones
    // included. The line height is a percentage in steps of ten, so 3 gives "130%", 0 gives "100%"
    // and -2 gives "80%".
    const std::pair<QString, QString> values[] = {
        {QStringLiteral("GLMFontName"), info.FontName},
        {QStringLiteral("GLMFontSize"), QString::number(info.FontSize)},
        {QStringLiteral("GLMLineHeight"), QString::number(info.LineHeight * 10 + 100) + u'%'},
        {QStringLiteral("GLMFontItalic"), info.Italic ? QStringLiteral("Italic") : QString()},
        {QStringLiteral("GLMFontBold"), info.Bold ? QStringLiteral("Bold") : QString()},
        {QStringLiteral("GLMTitle"), info.PageTitle},
        {QStringLiteral("GLMAlign"), alignName(info.Align)},
        {QStringLiteral("GLMBGColor"), BackgroundToHtml(info.BGColor)},
    };
    QString header = templateLines.join(QString());
    for (const auto &[placeholder, value] : values)
        header.replace(placeholder, value, Qt::CaseInsensitive);
    return header;
}

// FastRows writes the same tags as bytes without calling this, so a change to the markup has to be
// made in both places.
QString MakeColorRun(const QString &color, QStringView pair, const QString &lastColor)
{
    if (lastColor.isEmpty())
        return QStringLiteral("<Font Color=") + color + u'>' + pair.toString();
    if (color != lastColor)
        return QStringLiteral("</font><Font Color=") + color + u'>' + pair.toString();
    return pair.toString();
}

QStringList ReadTemplateLines(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw GlmError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    QString text = QString::fromUtf8(file.readAll());
    // CR LF has to be folded first; replacing the single CR first would turn each CR LF into two
    // line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // A line end closes the last line and starts no new one: "a", LF, "b", LF splits into "a", "b"
    // and an empty item, which is dropped. An empty file still gives one empty line.
    if (text.endsWith(u'\n'))
        lines.removeLast();
    return lines;
}

QByteArray BuildHtmlPage(const Bitmap24 &picture, const rImgInfo &info, const QStringList &templateLines,
                         const ProgressFn &step)
{
    ChunkedBytes page;
    writePage(page.Output(), picture, info, templateLines, step);
    return page.Take();
}

QString BuildHtmlOutput(const Bitmap24 &picture, const rImgInfo &info, const ProgressFn &step)
{
    // Read before the output is started, so a template that cannot be opened throws before
    // WriteOutputFile is called.
    const QStringList templateLines = ReadTemplateLines(AppPath() + QStringLiteral("Template.html"));
    const QString fileName =
        AppPath() + QStringLiteral("Output/") + TickCountText(GetTickCount()) + QStringLiteral(".html");
    WriteOutputFile(
        fileName, [&](ChunkedOutput &out) { writePage(out, picture, info, templateLines, step); },
        [&](const QString &reason) { return cannotCreate(fileName, reason); });
    return fileName;
}
