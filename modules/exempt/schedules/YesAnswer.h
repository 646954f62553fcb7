#pragma once

#include "host/runtime/calc/CalcItem.h"

// An answer the return does not have counts as no.
inline bool Yes(const TCalcElement* answer) { return answer && answer->AsBoolean(); }
