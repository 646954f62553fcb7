#pragma once

#include <QString>

#include <string>

// A case's entry as GoogleTest shows the case, quoted so that an empty one
// shows too.
inline std::string U(const char16_t* text) { return '"' + QString::fromUtf16(text).toStdString() + '"'; }
