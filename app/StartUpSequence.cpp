/*
 * Runs the added steps in order and turns the first GlmError or std::exception into a message; a
 * step's name is recorded only after it returns.
 */
#include "app/StartUpSequence.h"

#include "platform/GlmError.h"

void StartUpSequence::Add(QString name, std::function<void()> step)
{
    mSteps.emplace_back(std::move(name), std::move(step));
}

std::optional<QString> StartUpSequence::Run()
{
    for (const auto &[name, step] : mSteps) {
        try {
            step();
        } catch (const GlmError &error) {
            return error.message();
        } catch (const std::exception &error) {
            return QString::fromUtf8(error.what());
        }
        mFinished.append(name);
    }
    return std::nullopt;
}
