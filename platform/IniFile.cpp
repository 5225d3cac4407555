#include "platform/IniFile.h"

#include "platform/GlmError.h"
#include "platform/IniText.h"
#include "platform/IntegerText.h"
#include "platform/WholeFileWriter.h"

#include <QFile>
#include <QFileInfo>

namespace {
std::optional<QByteArray> readAll(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// No write permission for anyone marks the file read-only, which must stop
// root as well; permission checks alone let root replace it.
bool isReadOnlyFile(const QFileInfo &info)
{
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isFile() && !(info.permissions() & anyWrite);
}

[[noreturn]] void failWrite(const QString &fileName)
{
    throw GlmError(QStringLiteral("Unable to write to %1").arg(QFileInfo(fileName).absoluteFilePath()));
}
} // namespace

IniFile::IniFile(QString fileName) : mFileName(std::move(fileName)) {}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    const auto content = readAll(mFileName);
    if (!content)
        return def;
    return FindIniValue(*content, section, key).value_or(def);
}

int IniFile::ReadInteger(const QString &section, const QString &key, int def) const
{
    const auto content = readAll(mFileName);
    if (!content)
        return def;
    const auto text = FindIniValue(*content, section, key);
    if (!text)
        return def;
    return ReadInt32Text(*text).value_or(def);
}

bool IniFile::ReadBool(const QString &section, const QString &key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    QByteArray content;
    const QFileInfo existing(mFileName);
    if (isReadOnlyFile(existing))
        failWrite(mFileName);
    if (existing.exists()) {
        // A file we cannot read must not be replaced by what we know of it.
        const auto old = readAll(mFileName);
        if (!old)
            failWrite(mFileName);
        content = *old;
    }
    WriteWholeFile(existing.absoluteFilePath(), SetIniValue(content, section, key, value));
}

void IniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
