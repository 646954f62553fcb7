#pragma once
// Reading values of the host's INI files (permanent files, preparers'
// settings) the way preparers and older files write them.

#include <QString>

class QSettings;

// The value as one trimmed text: a hand-edited file may hold a comma in a
// value without quotes, which QSettings reads as a list; the preparer meant
// one text.
QString IniText(const QSettings& ini, const QString& key);
// "Y", "true" or "1" (any case) is true; empty gives the default.
bool IniFlag(const QSettings& ini, const QString& key, bool byDefault);
