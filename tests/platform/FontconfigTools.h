#pragma once

// What fontconfig's own tools report, as the independent reference for the
// font lists: fc-list for what is installed, fc-match for what a reader that
// asks fontconfig for a family name gets.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// The lines a fontconfig tool prints; a failure when it cannot run.
inline QStringList FontconfigLines(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << tool.toStdString() << " did not run (scripts/setup.sh installs fontconfig)";
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A family name in fontconfig's pattern syntax, where '-', ':' and ',' mean
// something unless escaped.
inline QString FontconfigPattern(const QString &family)
{
    QString pattern;
    for (const QChar c : family) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('-') || c == QLatin1Char(':') || c == QLatin1Char(','))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return pattern;
}

// The family names of the face fc-match gives for a family name.
inline QStringList MatchedFamilies(const QString &family)
{
    const QStringList lines = FontconfigLines("fc-match", {"-f", "%{family}\\n", FontconfigPattern(family)});
    return lines.isEmpty() ? QStringList() : lines.first().split(QLatin1Char(','));
}

// The file fc-match gives for a family name.
inline QString MatchedFile(const QString &family)
{
    return FontconfigLines("fc-match", {"-f", "%{file}\\n", FontconfigPattern(family)}).value(0);
}

// Every installed face's family names, one list per face.
inline QList<QStringList> InstalledFamilies()
{
    QList<QStringList> faces;
    for (const QString &line : FontconfigLines("fc-list", {"-f", "%{family}\\n"}))
        faces.append(line.split(QLatin1Char(',')));
    return faces;
}

// The files of the installed faces that carry a family name.
inline QStringList FilesOfFamily(const QString &family)
{
    return FontconfigLines("fc-list", {"-f", "%{file}\\n", ":family=" + FontconfigPattern(family)});
}
