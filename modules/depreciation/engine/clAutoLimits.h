#pragma once
// The passenger-automobile limit table. The limits of the other vehicle kinds
// and the rules that pick a row are methods of TMACRSobj (clMACRS.h), which
// this unit implements.

#include "modules/depreciation/engine/clMACRS.h"

#include <optional>

// Year 1 (without the special allowance), year 2, year 3 and each later year
// of a passenger automobile placed in service in `year`; none for a year the
// program does not hold (before 2008 or after the last year it knows).
std::optional<TAutoRow> PassengerAutoLimits(int year);
int LastPassengerAutoLimitYear();
