#pragma once

// Whole files as bytes, for tests that check what a writer left behind.

#include "platform/GlmError.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <string>

// The file's bytes; empty when it cannot be read.
inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void StoreBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The message of the GlmError the write raises, or "success".
inline std::string ErrorMessageOf(const std::function<void()> &write)
{
    try {
        write();
    } catch (const GlmError &error) {
        return error.message().toStdString();
    }
    return "success";
}
