/*
 * Finds the program's folder and maps drive C paths into it. A folder set by SetAppPathForTesting
 * takes precedence over the executable's own; either way the result ends with a slash, so callers
 * can append a file name directly.
 */
#include "platform/AppPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString &overridePath()
{
    // Created on first use, so it is ready even for a call made during static initialization.
    static QString path;
    return path;
}

QString withSlash(QString folder)
{
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

QString executableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object (benchmarks, core tests) ask the kernel.
    return QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath();
}
} // namespace

QString AppPath()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return withSlash(executableFolder());
}

void SetAppPathForTesting(const QString &folder)
{
    // An empty folder removes the override.
    overridePath() = folder.isEmpty() ? QString() : withSlash(QDir(folder).absolutePath());
}

QString MapDrivePath(const QString &path)
{
    // The length test guards the three character reads. "C:\maps\a.bmp" becomes AppPath() followed
    // by "maps/a.bmp", while "c:a.bmp" is returned as it is.
    if (path.size() >= 3 && path.at(0).toLower() == 'c' && path.at(1) == ':'
        && (path.at(2) == '\\' || path.at(2) == '/')) {
        QString rest = path.mid(3);
        rest.replace('\\', '/');
        return AppPath() + rest;
    }
    return path;
}
