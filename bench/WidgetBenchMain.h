#pragma once
// What a benchmark made once for all its runs (a client opened in the main
// window) is undone here, while the application still stands: undone at
// exit, after Qt's own statics, it would crash.

#include <functional>

void AtBenchEnd(std::function<void()> undo);
