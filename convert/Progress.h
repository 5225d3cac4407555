#pragma once

#include <functional>

// Called by every output builder once per pixel row.
using ProgressFn = std::function<void()>;
