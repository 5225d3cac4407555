#pragma once

#include "platform/FileSnapshot.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

// A Windows INI file with the profile functions' rules: section and key names
// case-blind, values trimmed and stripped of one pair of quotes, at most 2047
// characters read back, writes creating or replacing in place. Every read
// sees the last write: the file is read again whenever it has changed on
// disk (which a look at its inode and times tells without opening it).
// UTF-8 on disk.
class IniFile {
public:
    explicit IniFile(QString fileName);

    QString ReadString(const QString &section, const QString &key, const QString &def) const;
    int ReadInteger(const QString &section, const QString &key, int def) const;
    bool ReadBool(const QString &section, const QString &key, bool def) const;

    // Each write replaces the file atomically; a failure throws GlmError
    // "Unable to write to <path>".
    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteBool(const QString &section, const QString &key, bool value);

    // Runs writes so that the file is replaced once, when they end, instead
    // of once per key; reads inside see them at once. A failed replacement
    // throws as a write does and leaves the file as it was. A batch inside a
    // batch joins it.
    void WriteBatch(const std::function<void()> &writes);

private:
    struct PendingWrite {
        QString section;
        QString key;
        QString value;
    };

    const QByteArray &content() const;
    void replaceFile();

    QString mFileName;
    mutable FileSnapshot mFile;
    mutable QByteArray mContent; // the file with the pending writes
    std::vector<PendingWrite> mPending;
    int mBatchDepth = 0;
};
