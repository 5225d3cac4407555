#pragma once

#include <QWidget>
#include <functional>
#include <memory>

// The program's start: the splash, with its disabled "Starting up..." button,
// is on screen while create() makes the main window, and is closed and freed
// before this returns, also when create() throws (the error goes on up).
std::unique_ptr<QWidget> StartWithSplash(const std::function<std::unique_ptr<QWidget>()> &create);
