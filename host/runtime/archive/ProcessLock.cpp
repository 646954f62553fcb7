#include "host/runtime/archive/ProcessLock.h"

#include "host/runtime/log/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

using namespace Qt::StringLiterals;

std::unique_ptr<QLockFile> TakeProcessLock(const QString& path, bool* unmakeable)
{
    auto lock = std::make_unique<QLockFile>(path + u".lck"_s);
    lock->setStaleLockTime(0);
    const bool taken = lock->tryLock(0);
    if (unmakeable)
        *unmakeable = !taken && lock->error() != QLockFile::LockFailedError;
    if (!taken)
        return nullptr;
    return lock;
}

bool RemoveAbandoned(const QString& path)
{
    const std::unique_ptr<QLockFile> lock = TakeProcessLock(path);
    if (!lock)
        return false;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    const bool removed = info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
    if (removed)
        LogData(u"Removed %1, left by a program that ended"_s.arg(QDir::toNativeSeparators(path)));
    else
        LogData(u"%1, left by a program that ended, cannot be removed"_s.arg(QDir::toNativeSeparators(path)));
    return removed;
}
