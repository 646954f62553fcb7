#pragma once

#include <QDir>
#include <QString>

// A path in a message to the preparer is written as the system writes paths.
inline QString NativePath(const QString& path) { return QDir::toNativeSeparators(path); }
