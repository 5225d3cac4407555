#pragma once

#include <QString>
#include <exception>

// The program's errors are exceptions carrying the message the user sees.
class GlmError : public std::exception {
public:
    explicit GlmError(QString message) : mMessage(std::move(message)), mUtf8(mMessage.toUtf8()) {}
    const QString &message() const noexcept { return mMessage; }
    const char *what() const noexcept override { return mUtf8.constData(); }

private:
    QString mMessage;
    QByteArray mUtf8;
};
