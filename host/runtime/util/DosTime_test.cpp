#include "host/runtime/util/DosTime.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void SetMTime(const QString& path, const QDateTime& time) { ASSERT_TRUE(SetFileModificationTime(path, time)); }

TEST(DosTimeStamp, PacksLocalDateAndTime)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"f"_s);
    WriteBytes(path, "x");
    SetMTime(path, QDateTime(QDate(2024, 3, 15), QTime(10, 20, 31)));
    const int expected = (2024 - 1980) << 25 | 3 << 21 | 15 << 16 | 10 << 11 | 20 << 5 | 30 / 2;
    EXPECT_EQ(GetDOSTimeStamp(path), expected);
}

TEST(DosTimeStamp, FileSetDateRoundTrips)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"f"_s);
    WriteBytes(path, "x");
    const QList<QDateTime> times = {
        QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)),
        QDateTime(QDate(2024, 2, 29), QTime(0, 0, 0)),
        QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58)),
        QDateTime(QDate(1980, 1, 1), QTime(0, 0, 0)),
        QDateTime(QDate(2040, 6, 30), QTime(12, 0, 2)),
    };
    for (const QDateTime& time : times) {
        SCOPED_TRACE(time.toString(Qt::ISODate).toStdString());
        SetMTime(path, time.addSecs(1)); // an odd second falls back to the even one
        const int stamp = GetDOSTimeStamp(path);
        SetMTime(path, QDateTime(QDate(2010, 1, 1), QTime(0, 0)));
        ASSERT_TRUE(FileSetDate(path, stamp));
        EXPECT_EQ(QFileInfo(path).lastModified(), time);
        EXPECT_EQ(GetDOSTimeStamp(path), stamp);
    }
}

TEST(DosTimeStamp, MissingFilesAndBadStamps)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(u"missing"_s);
    EXPECT_EQ(GetDOSTimeStamp(missing), -1);
    EXPECT_EQ(GetDOSTimeStamp(dir.path()), -1);
    const int valid = 44 << 25 | 3 << 21 | 15 << 16;
    EXPECT_FALSE(FileSetDate(missing, valid));
    EXPECT_FALSE(QFileInfo::exists(missing));

    const QString path = dir.filePath(u"f"_s);
    WriteBytes(path, "x");
    const QDateTime before = QFileInfo(path).lastModified();
    for (int bad : {44 << 25 | 13 << 21 | 15 << 16, 44 << 25 | 2 << 21 | 30 << 16, valid | 24 << 11, -1})
        EXPECT_FALSE(FileSetDate(path, bad)) << bad;
    EXPECT_EQ(QFileInfo(path).lastModified(), before);

    // Older than the format can hold: the earliest it can.
    SetMTime(path, QDateTime(QDate(1975, 5, 5), QTime(5, 5)));
    EXPECT_EQ(GetDOSTimeStamp(path), 1 << 21 | 1 << 16);
}

} // namespace
