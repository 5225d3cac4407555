#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// Steps that must run in order, each relying on the ones before: the first
// step that fails ends the sequence and the later ones never run.
class StartUpSequence {
public:
    void Add(QString name, std::function<void()> step);

    // The failed step's message, or nothing when every step ran.
    std::optional<QString> Run();

    // The names of the steps that ran to their end, in order.
    const QStringList &Finished() const { return mFinished; }

private:
    std::vector<std::pair<QString, std::function<void()>>> mSteps;
    QStringList mFinished;
};
