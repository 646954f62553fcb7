#include "host/runtime/util/DosTime.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr quint32 DosTime(int year, int month, int day, int hour, int minute, int second)
{
    return quint32(year - 1980) << 25 | quint32(month) << 21 | quint32(day) << 16 | quint32(hour) << 11
           | quint32(minute) << 5 | quint32(second / 2);
}

}  // namespace

bool SetFileModificationTime(const QString& path, const QDateTime& time)
{
    QFile file(path);
    // Setting times needs a handle that may write attributes on some systems;
    // ExistingOnly keeps a missing file from being created by the open.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) && !file.open(QIODevice::ReadOnly))
        return false;
    return file.setFileTime(time, QFileDevice::FileModificationTime);
}

int GetDOSTimeStamp(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return -1;
    const QDateTime local = info.lastModified().toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    // The format spans 1980 to 2107; clamp rather than wrap around.
    if (date.year() < 1980)
        return int(DosTime(1980, 1, 1, 0, 0, 0));
    if (date.year() > 2107)
        return int(DosTime(2107, 12, 31, 23, 59, 58));
    return int(DosTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()));
}

bool FileSetDate(const QString& path, int dosTimeStamp)
{
    const quint32 stamp = quint32(dosTimeStamp);
    const QDate date(int(stamp >> 25) + 1980, int(stamp >> 21 & 0x0F), int(stamp >> 16 & 0x1F));
    const QTime time(int(stamp >> 11 & 0x1F), int(stamp >> 5 & 0x3F), int(stamp & 0x1F) * 2);
    if (!date.isValid() || !time.isValid())
        return false;
    return SetFileModificationTime(path, QDateTime(date, time));
}
