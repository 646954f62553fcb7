#pragma once

#include <QChar>

// QChar::isDigit takes the digits of every script; dates, ZIP codes and the
// data files know only 0 to 9.
inline bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
