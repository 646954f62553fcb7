/*
 * Takes a lock file "<path>.lck" with QLockFile and tells a lock held by another process apart
 * from one that could not be made at all. When QLockFile fails for another reason, LockFileError
 * makes the file again with POSIX calls to learn the errno, then removes it. RemoveAbandoned
 * removes what lies at a path only while holding its lock; the lock file goes when that lock is
 * destroyed.
 */
#include "host/runtime/archive/ProcessLock.h"

#include "host/runtime/log/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

using namespace Qt::StringLiterals;

std::unique_ptr<QLockFile> TakeProcessLock(const QString& path, bool* unmakeable, int* osError)
{
    auto lock = std::make_unique<QLockFile>(path + u".lck"_s);
    // 0 turns off staleness by age, so only a holder whose process is gone counts as stale;
    // tryLock(0) answers at once instead of waiting.
    lock->setStaleLockTime(0);
    const bool taken = lock->tryLock(0);
    // A lock that failed though no one holds it: the file itself could not
    // be made, and a caller that took that for "in use" would mislead.
    const bool made = taken || lock->error() == QLockFile::LockFailedError;
    if (unmakeable)
        *unmakeable = !made;
    if (osError)
        *osError = made ? 0 : LockFileError(lock->fileName());
    if (!taken)
        return nullptr;
    return lock;
}

int LockFileError(const QString& lockFile)
{
    const QByteArray name = QFile::encodeName(lockFile);
    // O_EXCL leaves a file that already exists untouched, and EEXIST then reads as a holder's
    // file, not an error.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST ? 0 : errno;
    // As much as a lock file holds: process id, program and host names.
    const QByteArray content(256, '\n');
    int error = 0;
    // An interrupted write is retried, and a write of zero bytes counts as ENOSPC, so the loop
    // always ends.
    for (qsizetype done = 0; done < content.size() && !error;) {
        const ssize_t written = ::write(fd, content.constData() + done, size_t(content.size() - done));
        if (written > 0)
            done += written;
        else if (written == 0 || errno != EINTR)
            error = written == 0 ? ENOSPC : errno;
    }
    // A full disk may show only when the data is flushed, so the sync's error counts too.
    if (!error && ::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    ::unlink(name.constData());
    return error;
}

bool RemoveAbandoned(const QString& path)
{
    const std::unique_ptr<QLockFile> lock = TakeProcessLock(path);
    if (!lock)
        return false;
    const QFileInfo info(path);
    // A dangling link reports no file but is still a link, so it is removed rather than taken as
    // already gone.
    if (!info.exists() && !info.isSymLink())
        return true;
    // A link to a folder is removed as a link; only a real folder is emptied recursively.
    const bool removed = info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
    if (removed)
        LogData(u"Removed %1, left by a program that ended"_s.arg(QDir::toNativeSeparators(path)));
    else
        LogData(u"%1, left by a program that ended, cannot be removed"_s.arg(QDir::toNativeSeparators(path)));
    return removed;
}
