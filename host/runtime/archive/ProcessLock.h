#pragma once
// Work a process leaves on disk while it runs (a temporary folder, a file
// being written, a rollover's staging folder) carries a lock file beside it,
// "<path>.lck", held for as long as the work goes on. A process that ends,
// however it ends, gives its lock up; whatever lies at a path whose lock can
// be taken is what a dead process left, and may go.

#include <QString>

#include <memory>

class QLockFile;

// The lock of `path`, taken when no live process holds it (age alone never
// frees it: a preparer's work may go on for hours); none when one does, or
// when the lock file cannot be made at all (a full disk, a read-only folder),
// which *unmakeable then tells, and *osError the OS error of making it (0
// when none is known).
std::unique_ptr<QLockFile> TakeProcessLock(const QString& path, bool* unmakeable = nullptr, int* osError = nullptr);

// The OS error that keeps the lock file `lockFile` from being made, which
// QLockFile does not keep: the file is made and written once more (and
// removed). 0 when that works now, or when the file exists (a holder's).
int LockFileError(const QString& lockFile);

// Removes the file or folder at `path` when no live process holds its lock,
// and the lock file with it. Answers whether it was removed.
bool RemoveAbandoned(const QString& path);
