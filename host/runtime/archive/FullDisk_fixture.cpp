#include "host/runtime/archive/FullDisk_fixture.h"

#include <QByteArray>
#include <QDir>
#include <QDeadlineTimer>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace {

bool WriteProcFile(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return ok;
}

// This process alone sees a new disk at `folder`: its own user namespace
// (with the same user id inside) gives it the right to mount in its own
// mount namespace.
bool MountSmallDisk(const QByteArray& folder)
{
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    WriteProcFile("/proc/self/setgroups", "deny");
    if (!WriteProcFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1")
        || !WriteProcFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1"))
        return false;
    return ::mount("tmpfs", folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0700") == 0;
}

// Writes until the disk refuses: no block is left, nor part of one; then
// gives `freeBytes` back.
bool FillUp(const QString& folder, qint64 freeBytes)
{
    QFile filler(QDir(folder).filePath(QStringLiteral(".filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
    return freeBytes <= 0 || filler.resize(std::max<qint64>(0, filler.size() - freeBytes));
}

}  // namespace

std::optional<QString> RunOnAFullDisk(const QString& folder, const std::function<void()>& prepare,
                                      const std::function<QString()>& work)
{
    return RunOnANearlyFullDisk(folder, 0, prepare, work);
}

std::optional<QString> RunOnANearlyFullDisk(const QString& folder, qint64 freeBytes,
                                            const std::function<void()>& prepare,
                                            const std::function<QString()>& work)
{
    QDir().mkpath(folder);
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipe[0]);
        ::close(pipe[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(pipe[0]);
        // No answer at all tells the parent the disk could not be made.
        if (MountSmallDisk(QFile::encodeName(folder))) {
            QByteArray answer;
            try {
                if (prepare)
                    prepare();
                answer = FillUp(folder, freeBytes) ? ("=" + work().toUtf8()) : QByteArray("!the disk could not be filled");
            } catch (const std::exception& e) {
                answer = QByteArray("!") + e.what();
            }
            for (qsizetype done = 0; done < answer.size();) {
                const ssize_t n = ::write(pipe[1], answer.constData() + done, size_t(answer.size() - done));
                if (n <= 0)
                    break;
                done += n;
            }
        }
        ::_exit(0);
    }
    ::close(pipe[1]);
    QByteArray got;
    char buffer[4096];
    // A child that waits on what only a thread of the parent would do (a
    // fork keeps one thread) must not hang the test; the limit is far above
    // what a child takes on a loaded machine under the sanitizers (an
    // opening of the demo corporation there took over a minute).
    QDeadlineTimer deadline(std::chrono::seconds(300));
    bool late = false;
    for (;;) {
        pollfd ready{pipe[0], POLLIN, 0};
        const int polled = ::poll(&ready, 1, int(std::max<qint64>(0, deadline.remainingTime())));
        if (polled == 0) {
            late = true;
            ::kill(pid, SIGKILL);
            break;
        }
        if (polled < 0 && errno == EINTR)
            continue;
        const ssize_t n = polled < 0 ? -1 : ::read(pipe[0], buffer, sizeof buffer);
        if (n > 0)
            got.append(buffer, n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (late)
        return QStringLiteral("the child took too long and was ended");
    if (got.isEmpty())
        return std::nullopt;
    // An answer the work could not give is the test's fault, not the disk's.
    if (got.startsWith('!'))
        return QStringLiteral("the child failed: ") + QString::fromUtf8(got.mid(1));
    return QString::fromUtf8(got.mid(1));
}
