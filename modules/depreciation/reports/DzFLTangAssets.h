#pragma once
// The Florida tangible personal property listing: per tangible location and
// per Florida return line, the assets still held with their cost, life and
// estimated value in the tax and internal books (at December 31 of the
// return year and, for a fiscal year, at its end), then the assets removed
// during the return year.

#include "host/app/print/RegSuppSch.h"

// The listing's statement: one schedule kind, headed by the location.
class TTangAssets : public TRegSuppSch {
public:
    TTangAssets();
};

// Prints the listing with the print routines (nothing when no asset is on a
// Florida line at a Florida location).
void PrintFLTangAssets();

// The share of the current year's depreciation that falls after December 31
// of the return year (0 to 1), for a fiscal year ending in month fyeMonth.
double GetProRate(int fyeMonth);
