#pragma once

#include <QString>

// A Windows INI file with the profile functions' rules: section and key names
// case-blind, values trimmed and stripped of one pair of quotes, at most 2047
// characters read back, writes creating or replacing in place. It keeps no
// copy of the file, so every read sees the last write. UTF-8 on disk.
class IniFile {
public:
    explicit IniFile(QString fileName);

    const QString &FileName() const { return mFileName; }

    QString ReadString(const QString &section, const QString &key, const QString &def) const;
    int ReadInteger(const QString &section, const QString &key, int def) const;
    bool ReadBool(const QString &section, const QString &key, bool def) const;

    // Each write replaces the file atomically; a failure throws GlmError
    // "Unable to write to <path>".
    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteBool(const QString &section, const QString &key, bool value);

private:
    QString mFileName;
};
