#pragma once

#include <QString>

#include <ostream>

// GoogleTest shows a failed comparison of QStrings as their text, not as
// the bytes of the object.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
