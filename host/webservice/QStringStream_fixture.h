#pragma once

#include <QString>

#include <ostream>
#include <string>

// For the messages of failed expectations.
inline std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }
