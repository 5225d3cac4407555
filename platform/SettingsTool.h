#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

// A desktop settings command, found on the environment's PATH and run with
// an argument list (never through a shell) in that environment.
class SettingsTool {
public:
    SettingsTool(const QString &name, QProcessEnvironment env);

    bool found() const { return !mProgram.isEmpty(); }

    // Standard output of a run that succeeded; throws GlmError otherwise.
    QString run(const QStringList &arguments) const;
    // Standard output of a run, or nothing when it failed.
    std::optional<QString> probe(const QStringList &arguments) const;

private:
    QString mName;
    QString mProgram;
    QProcessEnvironment mEnv;
};
