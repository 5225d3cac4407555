#pragma once

#include <functional>

class QWidget;

// Runs an event handler and shows an error it throws in the standard error
// box, from inside the handler: an exception must not pass through a
// signal-slot call. False when the handler failed.
bool RunGuarded(QWidget *parent, const std::function<void()> &handler);
