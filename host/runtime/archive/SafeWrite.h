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

// Makes `bytes` the whole content of `path`: written to a new file beside it,
// synced, read back and compared, then renamed over the old file and the
// folder synced. A new file takes `mode`, or the old file's mode when there is
// one, or the usual mode for a new file. Any failure throws EFileNotWritten:
// "<what> <path> could not be written, as the disk of its folder <f> is full.
// The file was left as it was." (or "Nothing was written." for a new file).
void WriteFileWhole(const QString& path, QByteArrayView bytes, const QString& what,
                    std::optional<QFileDevice::Permissions> mode = std::nullopt);
