#include "host/runtime/archive/DyingProcess_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

bool RunInAProcessThatDies(const std::function<void()>& work)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        try {
            work();
        } catch (...) {
        }
        DieNow();
    }
    int status = 0;
    // Reaped, so that its process id is gone and its locks are seen as free.
    return ::waitpid(pid, &status, 0) == pid;
}

void DieNow() { ::_exit(0); }
