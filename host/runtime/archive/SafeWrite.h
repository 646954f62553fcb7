#pragma once
// The one way the program replaces a file it saves. Qt's own safe save can
// call a file written when its last buffered write failed on a nearly full
// disk, and rename an empty or cut file over the good one; here every write,
// the sync and the close are checked and what reached the disk is read back
// before the old file is given up.

#include "host/runtime/util/Exceptions.h"

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

#include <optional>

// A file the program could not save; the old file, if any, is as it was.
class EFileNotWritten : public Exception {
public:
    EFileNotWritten(QString message, QString why, int osError)
        : Exception(std::move(message)), FWhy(std::move(why)), FOsError(osError)
    {
    }
    // The reason alone: "the disk of its folder /x is full".
    const QString& Why() const noexcept { return FWhy; }
    // errno of the step that failed (ENOSPC when the disk is full); 0 when
    // what was read back differed from what was written.
    int OsError() const noexcept { return FOsError; }

private:
    QString FWhy;
    int FOsError;
};

// Where the symbolic links from `path` end, as an absolute path (`path`
// itself when it is no link), whether anything is there or not; empty when
// they lead round in a circle. Each link is followed as the system follows
// it: a relative one from the folder it really lies in.
QString LinkEnd(const QString& path);
// Why a file that is such a circle of links is not written.
inline const QString LinkCircle = QStringLiteral("is a symbolic link that leads round in a circle");
// Why a file that is a link to `target`, where nothing is, is neither
// written nor opened: "is a symbolic link to <target>, where there is no file".
QString LinkToNoFile(const QString& target);

// Makes `bytes` the whole content of `path`: written to a new file beside it,
// synced, read back and compared, then renamed over the old file and the
// folder synced. A `path` that is a symbolic link is written where the link
// leads, in that file's folder, so the link stays a link to the new content;
// a link that leads round in a circle or to no file is refused, naming it. A new file takes `mode`, or the old file's mode when there is
// one, or the usual mode for a new file. Any failure throws EFileNotWritten:
// "<what> <path> could not be written, as the disk of its folder <f> is full.
// The file was left as it was." (or "Nothing was written." for a new file).
void WriteFileWhole(const QString& path, QByteArrayView bytes, const QString& what,
                    std::optional<QFileDevice::Permissions> mode = std::nullopt);

// Removes the new files of `path` (".<name>.<random>.new" beside it, or
// beside where its link leads) that a process killed while writing left:
// those no live process holds locked.
void RemoveAbandonedNewFiles(const QString& path);
