#pragma once
// A second process that does some work and ends in the middle of it, as a
// killed program does: no destructor runs, no lock is let go. What it leaves
// on disk is what a crash leaves. The lock files tell processes apart by
// process id, so a thread of the test would not do.

#include <functional>

// Runs `work` in a child process, which ends as soon as `work` returns (or
// calls DieNow), and waits for its end. Answers false when no child could be made.
bool RunInAProcessThatDies(const std::function<void()>& work);

// Ends the child at once, from inside `work`.
[[noreturn]] void DieNow();
