#include "host/runtime/archive/ClientLockHolder_fixture.h"

#include "host/runtime/archive/ClientZipFile.h"

#include <cerrno>
#include <cstring>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void Report(int fd, const char* line) { [[maybe_unused]] const auto n = ::write(fd, line, std::strlen(line)); }

}  // namespace

TClientLockHolder::TClientLockHolder(const QString& archive)
{
    // Telling a child that already ended (it was refused) to let go writes to
    // a closed pipe; that must fail the write, not end the test program.
    ::signal(SIGPIPE, SIG_IGN);
    if (::pipe(FToParent) != 0 || ::pipe(FToChild) != 0)
        return;
    FPid = ::fork();
    if (FPid == 0) {
        ::close(FToParent[0]);
        ::close(FToChild[1]);
        int code = 0;
        try {
            TClientZipFile zip(archive);
            zip.Lock();
            Report(FToParent[1], "locked\n");
            char c;
            [[maybe_unused]] const auto n = ::read(FToChild[0], &c, 1);
            zip.Unlock();
        } catch (...) {
            Report(FToParent[1], "refused\n");
            code = 3;
        }
        // Not exit(): the parent's test state is not the child's to tear down.
        ::_exit(code);
    }
    ::close(FToParent[1]);
    ::close(FToChild[0]);
}

TClientLockHolder::~TClientLockHolder()
{
    if (FPid > 0 && !FReaped)
        ReleaseAndWait();
    ::close(FToParent[0]);
    ::close(FToChild[1]);
}

QString TClientLockHolder::NextReport()
{
    // No time limit: a child on a loaded machine is slow, not wrong, and one
    // that hangs is ended by the test's runner.
    QByteArray line;
    for (;;) {
        char c;
        if (::read(FToParent[0], &c, 1) != 1)
            return {};
        if (c == '\n')
            return QString::fromUtf8(line);
        line.append(c);
    }
}

bool TClientLockHolder::Holding()
{
    if (FHolding < 0)
        FHolding = FPid > 0 && NextReport() == QStringLiteral("locked") ? 1 : 0;
    return FHolding == 1;
}

int TClientLockHolder::ReleaseAndWait()
{
    if (FPid <= 0 || FReaped)
        return -1;
    [[maybe_unused]] const auto n = ::write(FToChild[1], "q", 1);
    int status = 0;
    pid_t ended;
    do
        ended = ::waitpid(FPid, &status, 0);
    while (ended < 0 && errno == EINTR);
    FReaped = true;
    return ended == FPid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
