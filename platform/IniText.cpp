/*
 * Finds and replaces values in the bytes of an INI text without parsing it into a structure. Both
 * public functions rely on locate, which scans line by line and returns byte offsets into the
 * original content. FindIniValue cuts the value out and cleans it, while SetIniValue splices new
 * bytes in at those offsets, which is how the rest of the text stays untouched.
 */
#include "platform/IniText.h"

namespace {
struct Line {
    qsizetype begin = 0;
    qsizetype end = 0;  // end of the text, before the line break
    qsizetype next = 0; // start of the following line
};

Line lineAt(QByteArrayView content, qsizetype begin)
{
    Line line {begin, begin, begin};
    while (line.end < content.size() && content[line.end] != '\n' && content[line.end] != '\r')
        ++line.end;
    line.next = line.end;
    // "\r\n" counts as one break, and a lone "\r" or "\n" also ends a line.
    if (line.next < content.size() && content[line.next] == '\r')
        ++line.next;
    if (line.next < content.size() && content[line.next] == '\n')
        ++line.next;
    return line;
}

qsizetype firstLineStart(QByteArrayView content)
{
    // A UTF-8 byte order mark is skipped, or the first line would not be recognised as a section.
    return content.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

QByteArrayView textOf(QByteArrayView content, const Line &line)
{
    return content.sliced(line.begin, line.end - line.begin);
}

bool sameName(QByteArrayView raw, QStringView name)
{
    return QString::fromUtf8(raw.trimmed()).compare(name, Qt::CaseInsensitive) == 0;
}

// The name of a "[name]" line, or nothing for any other line.
std::optional<QByteArrayView> sectionName(QByteArrayView text)
{
    text = text.trimmed();
    if (!text.startsWith('['))
        return std::nullopt;
    // The last bracket closes the name, so "[a]b]" names "a]b" and text after the bracket is
    // ignored. A line without a closing bracket is treated as an ordinary line.
    const qsizetype close = text.lastIndexOf(']');
    if (close < 0)
        return std::nullopt;
    return text.sliced(1, close - 1);
}

// Where the '=' of a key line stands, or -1 for a line that holds no key.
qsizetype equalsAt(QByteArrayView text)
{
    const QByteArrayView trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(';'))
        return -1;
    // The position counts from the untrimmed start, so that locate can add it to the line's
    // offset.
    return text.indexOf('=');
}

// The offsets have a meaning only when the flag before them is set.
struct Location {
    bool sectionFound = false;
    qsizetype sectionEnd = 0; // end of the section's last non-blank line
    bool keyFound = false;
    Line keyLine;
    qsizetype keyEquals = 0;
};

Location locate(QByteArrayView content, QStringView section, QStringView key)
{
    Location where;
    bool inSection = false;
    for (qsizetype pos = firstLineStart(content); pos < content.size();) {
        const Line line = lineAt(content, pos);
        pos = line.next;
        const QByteArrayView text = textOf(content, line);
        if (const auto name = sectionName(text)) {
            // The first section of that name is the only one searched; a later one with the same
            // name is not reached.
            if (where.sectionFound)
                break;
            inSection = sameName(*name, section);
            where.sectionFound = inSection;
            where.sectionEnd = line.end;
            continue;
        }
        if (!inSection)
            continue;
        // The header line has already set sectionEnd, so an empty section takes a new key right
        // below it. Blank lines do not move it and stay between the new key and the next section.
        if (!text.trimmed().isEmpty())
            where.sectionEnd = line.end;
        const qsizetype equals = equalsAt(text);
        // Among duplicate keys the first one wins, for reading and writing alike.
        if (equals >= 0 && sameName(text.first(equals), key)) {
            where.keyFound = true;
            where.keyLine = line;
            where.keyEquals = line.begin + equals;
            return where;
        }
    }
    return where;
}

QString cookValue(QByteArrayView raw)
{
    QString value = QString::fromUtf8(raw).trimmed();
    // A lone quote is kept, as a pair needs two characters. Blanks inside the quotes survive
    // because trimming came first.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    if (value.size() > kIniValueMaxChars) {
        value.truncate(kIniValueMaxChars);
        // The cut may fall inside a surrogate pair; the leftover half is dropped, giving 2046
        // characters.
        if (value.back().isHighSurrogate())
            value.chop(1);
    }
    return value;
}

QByteArray lineBreakOf(QByteArrayView content)
{
    const qsizetype at = content.indexOf('\n');
    const qsizetype cr = content.indexOf('\r');
    // The first break in the content decides the style for added lines; content without any gets
    // "\n".
    if (cr >= 0 && (at < 0 || cr < at))
        return (cr + 1 < content.size() && content[cr + 1] == '\n') ? "\r\n" : "\r";
    return "\n";
}

// A line break inside a value would start a new line, and with it a new key.
QByteArray valueBytes(QStringView value)
{
    QString flat = value.toString();
    flat.replace(u'\r', u' ').replace(u'\n', u' ');
    return flat.toUtf8();
}
} // namespace

std::optional<QString> FindIniValue(QByteArrayView content, QStringView section, QStringView key)
{
    const Location where = locate(content, section, key);
    if (!where.keyFound)
        return std::nullopt;
    const qsizetype from = where.keyEquals + 1;
    return cookValue(content.sliced(from, where.keyLine.end - from));
}

QByteArray SetIniValue(QByteArrayView content, QStringView section, QStringView key, QStringView value)
{
    const Location where = locate(content, section, key);
    const QByteArray eol = lineBreakOf(content);
    QByteArray result = content.toByteArray();
    if (where.keyFound) {
        // Keep the key and the blanks after '=' as written; replace the rest.
        qsizetype from = where.keyEquals + 1;
        // Setting Size to 14 in "Size =  12" gives "Size =  14".
        while (from < where.keyLine.end && (content[from] == ' ' || content[from] == '\t'))
            ++from;
        return result.replace(from, where.keyLine.end - from, valueBytes(value));
    }
    const QByteArray keyLine = key.toUtf8() + '=' + valueBytes(value);
    // sectionEnd lies before that line's own break, so the new break goes first and the old one
    // then ends the new line: "[A]\nx=1\n" with y set to 2 becomes "[A]\nx=1\ny=2\n".
    if (where.sectionFound)
        return result.insert(where.sectionEnd, eol + keyLine);
    // Without this the new header would be glued to an unfinished last line.
    if (!result.isEmpty() && !result.endsWith('\n') && !result.endsWith('\r'))
        result += eol;
    return result + '[' + section.toUtf8() + ']' + eol + keyLine + eol;
}
