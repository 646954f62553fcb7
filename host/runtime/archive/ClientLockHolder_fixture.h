#pragma once
// A real second process that holds a client archive's lock, for tests of
// everything that must refuse a client in use elsewhere: the lock file tells
// holders apart by process id, so a thread of the test would not do. The
// child reports "locked" (or "refused" when it could not take the lock) and
// holds the lock until told to let go.

#include <QString>

#include <sys/types.h>

class TClientLockHolder {
public:
    explicit TClientLockHolder(const QString& archive);
    ~TClientLockHolder();
    TClientLockHolder(const TClientLockHolder&) = delete;
    TClientLockHolder& operator=(const TClientLockHolder&) = delete;

    pid_t Pid() const { return FPid; }
    // The child's next report line; "" when it ended without one.
    QString NextReport();
    // Waits for the first report: true when the child holds the lock.
    bool Holding();
    // Lets go and waits for the child's end; its exit code, -1 when a signal
    // ended it.
    int ReleaseAndWait();

private:
    int FToParent[2] = {-1, -1};
    int FToChild[2] = {-1, -1};
    pid_t FPid = -1;
    bool FReaped = false;
    int FHolding = -1;  // unknown until the first report
};
