#pragma once
// The answers of the return's yes/no questions, as the statement printers
// test them.

#include "host/runtime/calc/CalcElement.h"

#include <QString>

namespace PrintAnswers {

inline bool Yes(const ICalcElement* answer) { return answer->AsBoolean(); }
// Only an answered "N": a blank answer is neither yes nor no.
inline bool No(const ICalcElement* answer) { return answer->Text().trimmed() == QStringLiteral("N"); }

}  // namespace PrintAnswers
