#include "platform/IniFile.h"

#include "platform/GlmError.h"
#include "platform/IniText.h"
#include "platform/IntegerText.h"
#include "platform/WholeFileWriter.h"

#include <QFileInfo>

namespace {
// No write permission for anyone marks the file read-only, which must stop
// root as well; permission checks alone let root replace it.
bool isReadOnlyFile(const QFileInfo &info)
{
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // A missing file reports no write bits either, so without isFile() it would count as read-only
    // and could not be created.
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
    return FindIniValue(content(), section, key).value_or(def);
}

int IniFile::ReadInteger(const QString &section, const QString &key, int def) const
{
    const auto text = FindIniValue(content(), section, key);
    if (!text)
        return def;
    return ReadInt32Text(*text).value_or(def);
}

bool IniFile::ReadBool(const QString &section, const QString &key, bool def) const
{
    // A non-zero integer such as "2" or "-1" is true; the word "true" is no integer and gives def.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    WriteBatch([&] {
        mContent = SetIniValue(content(), section, key, value);
        mPending.push_back({section, key, value});
    });
}

void IniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// What the writes before an error did stays written, as when each write
// replaced the file on its own.
void IniFile::WriteBatch(const std::function<void()> &writes)
{
    ++mBatchDepth;
    try {
        writes();
    } catch (...) {
        if (--mBatchDepth == 0) {
            try {
                replaceFile();
            } catch (const GlmError &) {
            }
        }
        throw;
    }
    if (--mBatchDepth == 0)
        replaceFile();
}

// The file as it is on disk now, with the pending writes made again on it
// when another program changed it since it was read.
const QByteArray &IniFile::content() const
{
    if (mFile.Refresh(mFileName)) {
        mContent = mFile.bytes();
        for (const PendingWrite &write : mPending)
            mContent = SetIniValue(mContent, write.section, write.key, write.value);
    }
    return mContent;
}

void IniFile::replaceFile()
{
    if (mPending.empty())
        return;
    const QByteArray bytes = content();
    const bool readable = mFile.state() != FileSnapshot::State::Unreadable;
    mPending.clear();
    // The next read looks at what the disk holds, replaced or not.
    mFile.Forget();
    const QFileInfo existing(mFileName);
    // A file we cannot read must not be replaced by what we know of it.
    if (isReadOnlyFile(existing) || !readable)
        failWrite(mFileName);
    WriteWholeFile(existing.absoluteFilePath(), bytes);
}
