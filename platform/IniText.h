#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// The profile rules on the bytes of an INI file, apart from any file, so that
// tests and the fuzzer can reach them directly.

// The value of key in section as the profile functions hand it back: trimmed,
// one pair of enclosing quotes removed, at most 2047 characters. Nothing when
// the section or key is missing.
std::optional<QString> FindIniValue(QByteArrayView content, QStringView section, QStringView key);

// content with key in section set to value: replaced where it stands, else
// added at the end of its section, else in a new section at the end. Every
// other byte stays as it was.
QByteArray SetIniValue(QByteArrayView content, QStringView section, QStringView key, QStringView value);

inline constexpr qsizetype kIniValueMaxChars = 2047;
