#pragma once
// File times as MS-DOS packs them (2-second resolution): the form the client
// archive keeps and the modules pass around as a data file's time stamp.

#include <QString>

class QDateTime;

// The file's modification time, -1 when the file does not exist.
int GetDOSTimeStamp(const QString& path);
// Sets a file's modification time from such a stamp.
bool FileSetDate(const QString& path, int dosTimeStamp);
// Sets a file's modification time; false when the file cannot be touched.
bool SetFileModificationTime(const QString& path, const QDateTime& time);
