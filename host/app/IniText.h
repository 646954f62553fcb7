#pragma once
// Reading values of the host's INI files (permanent files, preparers'
// settings) the way preparers and older files write them.

#include <QSettings>
#include <QString>

// The format every settings file of the program is opened in: the INI layout
// QSettings::IniFormat reads and writes, with every value read as the text it
// holds. Qt's own INI reading decodes a value written "@Variant(...)" as a
// serialized object, and a hand-edited or damaged file can make that ask for
// gigabytes; no setting of the program is anything but text, so such a value
// stays its text here. What QSettings::IniFormat writes reads back the same,
// and the files written here read back the same under QSettings::IniFormat.
QSettings::Format PlainIniFormat();

// The value as one trimmed text: a hand-edited file may hold a comma in a
// value without quotes, which QSettings reads as a list; the preparer meant
// one text.
QString IniText(const QSettings& ini, const QString& key);
// "Y", "true" or "1" (any case) is true; empty gives the default.
bool IniFlag(const QSettings& ini, const QString& key, bool byDefault);
