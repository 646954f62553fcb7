/*
 * Keeps a per-client staging folder under a process lock, moves its files into the folder in an
 * order that can be resumed, and settles staging folders left by processes that ended. The
 * constructor takes the lock first, settles any leftover at its path, then makes a fresh folder;
 * the destructor empties the folder before letting the lock go. MoveIn writes the mark before the
 * first move, so a leftover with the mark is finished by MoveFiles and one without is removed.
 * SettleAbandoned settles every staging folder whose lock can be taken.
 */
#include "host/runtime/archive/RolloverStaging.h"

#include "host/runtime/archive/ProcessLock.h"
#include "host/runtime/archive/WriteFailure.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString StagingPrefix = u".rollover-"_s;
// Present from the first move on: the files are whole and belong in the folder.
const QString MovingMark = u".moving-in"_s;

QString NativePath(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

TRolloverStaging::TRolloverStaging(const QString& folder, const QString& baseName)
    : FFolder(folder), FPath(QDir(folder).filePath(StagingPrefix + baseName))
{
    bool unmakeable = false;
    int osError = 0;
    FLock = TakeProcessLock(FPath, &unmakeable, &osError);
    // Checked before the missing lock, so a full disk or read-only folder is never reported as
    // another program at work.
    if (unmakeable)
        throw Exception(NothingChangedMessage({}, u"its lock file"_s, FPath + u".lck"_s, osError));
    if (!FLock)
        throw Exception(u"another program is rolling %1 over into %2 now"_s.arg(baseName, NativePath(folder)));
    // A throw here still releases the lock, since FLock is already a constructed member.
    FFinishedEarlier = SettleLeftover(folder, FPath);
    // mkdir fails on a folder that exists, which SettleLeftover has just removed.
    if (!QDir().mkdir(FPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        throw Exception(u"the folder %1 cannot be written (%2 cannot be made)"_s.arg(NativePath(folder),
                                                                                       NativePath(FPath)));
}

TRolloverStaging::~TRolloverStaging()
{
    // Removed while the lock is still held, so no other process takes the path while it is being
    // emptied.
    QDir(FPath).removeRecursively();
    FLock.reset();
}

void TRolloverStaging::MoveIn()
{
    QFile mark(QDir(FPath).filePath(MovingMark));
    if (!mark.open(QIODevice::WriteOnly) || !mark.flush())
        throw Exception(u"the folder %1 cannot be written (%2)"_s.arg(NativePath(FPath), mark.errorString()));
    mark.close();
    Step(u"marked"_s);
    try {
        MoveFiles(FFolder, FPath, [this](const QString& step) { Step(step); });
    } catch (...) {
        // MoveFiles has already moved back what it moved, so removing the mark makes the leftover
        // count as unfinished and be removed, not moved in again.
        QFile::remove(mark.fileName());
        throw;
    }
    Step(u"moved in"_s);
}

void TRolloverStaging::MoveFiles(const QString& folder, const QString& staging,
                                 const std::function<void(const QString&)>& step)
{
    QFileInfoList files = QDir(staging).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    files.removeIf([](const QFileInfo& file) {
        return file.fileName() == MovingMark || file.suffix().compare(u"lck"_s, Qt::CaseInsensitive) == 0;
    });
    // Keeps name order otherwise: ACME.prm and ACME25Z become ACME25Z, then ACME.prm.
    std::stable_partition(files.begin(), files.end(), [](const QFileInfo& file) { return file.suffix() != u"prm"_s; });
    QStringList moved;
    for (const QFileInfo& file : std::as_const(files)) {
        const QString target = QDir(folder).filePath(file.fileName());
        // A file already at the target stops the move instead of being replaced, as a rename on
        // Unix would do.
        if (QFileInfo::exists(target) || !QFile::rename(file.absoluteFilePath(), target)) {
            for (const QString& done : std::as_const(moved))
                QFile::rename(QDir(folder).filePath(done), QDir(staging).filePath(done));
            throw Exception(u"the file %1 could not be put into %2"_s.arg(file.fileName(), NativePath(folder)));
        }
        moved << file.fileName();
        step(u"moved "_s + file.fileName());
    }
}

// What a dead process left in a staging folder, whose lock is held now: its
// moves are finished when it had begun them, and the folder goes.
bool TRolloverStaging::SettleLeftover(const QString& folder, const QString& staging)
{
    if (!QFileInfo(staging).isDir())
        return false;
    bool finished = false;
    if (QFileInfo::exists(QDir(staging).filePath(MovingMark))) {
        // Files the dead process had already moved are no longer here, so only the rest move; if
        // one cannot move, the exception leaves the staging folder in place.
        MoveFiles(folder, staging, [](const QString&) {});
        finished = true;
        LogData(u"Finished moving %1 into %2, begun by a program that ended"_s.arg(NativePath(staging),
                                                                                   NativePath(folder)));
    }
    if (!QDir(staging).removeRecursively())
        throw Exception(u"%1, left by a program that ended, cannot be removed"_s.arg(NativePath(staging)));
    return finished;
}

void TRolloverStaging::Step(const QString& step) const
{
    if (OnStep)
        OnStep(step);
}

void TRolloverStaging::SettleAbandoned(const QString& folder)
{
    // An empty QDir path stands for the current folder, which is not what was asked for.
    if (folder.trimmed().isEmpty())
        return;  // not the current folder
    const QDir dir(folder);
    for (const QString& name : dir.entryList({StagingPrefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString staging = dir.filePath(name);
        // The lock is held through the settling and released at the end of each pass.
        const std::unique_ptr<QLockFile> lock = TakeProcessLock(staging);
        if (!lock)
            continue;  // a live process's
        try {
            SettleLeftover(folder, staging);
        } catch (const Exception& e) {
            LogData(e.Message());
        }
    }
}
