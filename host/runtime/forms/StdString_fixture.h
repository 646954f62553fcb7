#pragma once

#include <QString>

#include <string>

// GoogleTest compares std::strings and shows both sides as text when they
// differ.
inline std::string S(const QString& text) { return text.toStdString(); }
