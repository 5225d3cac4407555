/*
 * Runs one desktop settings command and hands back what it printed. The constructor resolves the
 * name to a program once; run and probe then both go through execute, which reports each failure
 * as an Outcome. Run turns that into a GlmError, probe into an empty optional. Calls block until
 * the command ends or times out.
 */
#include "platform/SettingsTool.h"

#include "platform/GlmError.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace {
constexpr int kTimeoutMs = 30000;

struct Outcome {
    bool ok = false;
    QString output;
    QString reason;
};

Outcome execute(const QString &program, const QStringList &arguments, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForStarted(kTimeoutMs))
        return {false, {}, process.errorString()};
    // A command that hangs is killed, and the second wait collects it, so the QProcess is not
    // destroyed while its child still runs.
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {false, {}, QStringLiteral("it did not answer")};
    }
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    // A crash and a non-zero exit code both count as failure; the reason is the command's own
    // error text, or a fixed phrase when it printed none.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString error = QString::fromUtf8(process.readAllStandardError()).trimmed();
        return {false, output, error.isEmpty() ? QStringLiteral("it failed") : error};
    }
    return {true, output, {}};
}
} // namespace

SettingsTool::SettingsTool(const QString &name, QProcessEnvironment env) : mName(name), mEnv(std::move(env))
{
    const QStringList path = mEnv.value(QStringLiteral("PATH")).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    // Given an empty list, findExecutable would search this process's own PATH instead, so an
    // empty PATH must leave mProgram empty, which found() reports.
    if (!path.isEmpty())
        mProgram = QStandardPaths::findExecutable(name, path);
}

QString SettingsTool::run(const QStringList &arguments) const
{
    const Outcome outcome = execute(mProgram, arguments, mEnv);
    if (!outcome.ok)
        throw GlmError(QStringLiteral("Unable to set the desktop wallpaper: %1 %2: %3")
                           .arg(mName, arguments.join(u' '), outcome.reason));
    return outcome.output;
}

std::optional<QString> SettingsTool::probe(const QStringList &arguments) const
{
    const Outcome outcome = execute(mProgram, arguments, mEnv);
    if (!outcome.ok)
        return std::nullopt;
    return outcome.output;
}
