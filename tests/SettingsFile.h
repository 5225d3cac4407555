#pragma once

// A settings file in a folder of its own, written by hand and read back as
// the lines a text editor shows.

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class SettingsFile {
public:
    QString path(const QString &name = QStringLiteral("ASCII.ini")) const { return mDir.filePath(name); }

    bool store(const QByteArray &content, const QString &name = QStringLiteral("ASCII.ini")) const
    {
        QFile file(path(name));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    }

    QStringList lines(const QString &name = QStringLiteral("ASCII.ini")) const
    {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        if (lines.last().isEmpty())
            lines.removeLast();
        for (QString &line : lines) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
        }
        return lines;
    }

private:
    QTemporaryDir mDir;
};
