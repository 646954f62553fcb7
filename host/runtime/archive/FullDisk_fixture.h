#pragma once
// A disk with no room left, for tests of what the program says and keeps
// when a write fails for want of space. Without root: a child process gets a
// user and mount namespace of its own and mounts a small memory disk over a
// folder, filled to the last byte; the real disk and the test's own process
// never see it. Where the system allows no such namespace the child cannot
// be made and the test is skipped.

#include <QString>

#include <functional>
#include <optional>

// Runs `work` in a child process that sees `folder` (made when missing) as
// the empty root of a disk that `prepare` may put files on and that is then
// filled up, so that every later write there fails with "No space left on
// device". Answers what `work` returned, or nothing when the child could not
// be made (no namespaces here) or ended without answering.
std::optional<QString> RunOnAFullDisk(const QString& folder, const std::function<void()>& prepare,
                                      const std::function<QString()>& work);
// The same with `freeBytes` left free after the filling (rounded down to the
// disk's 4 KiB blocks): a nearly full disk, where a small write still fits and
// a larger one fails part of the way.
std::optional<QString> RunOnANearlyFullDisk(const QString& folder, qint64 freeBytes,
                                            const std::function<void()>& prepare,
                                            const std::function<QString()>& work);
