#pragma once
// Shorthands the print pages' units spell their elements' paths and read
// their elements with.

#include "host/runtime/calc/CalcElement.h"
#include "modules/exempt/print/FmNz990Pages.h"

#include <QString>

namespace FmNzPage {

// The path of print slot n, for the code outside the pages' members.
inline QString S(int n) { return TFmNz990Page::Slot(n); }

// A missing element reads as blank.
inline QString TextOf(const ICalcElement* value) { return value ? value->Text() : QString(); }

// A box of a group that shares one value: exactly this text, with case.
inline bool TextIs(const ICalcElement* value, QStringView text) { return value && value->Text() == text; }

}  // namespace FmNzPage
