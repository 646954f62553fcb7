#pragma once
// Schedule D of Forms 1120 and 1041 and the trust's Schedule D worksheets:
// the pages (TFmz1120D, TFmz1041D1, TFmz1041D2, TFmz1041DTaxws,
// TFmzSchD1250Gain_00) and the print events of the descriptors Print1120D,
// Print1041D1, Print1041D2, Print1041DTaxws and PrintSchD1250Gain.

#include "host/fedforms/DmSchD.h"

#include <optional>

// Part V of the trust's Schedule D, lines 21 to 27, as the form figures
// them from the module's lines; none when Part V does not apply (no gain
// held long nor qualified dividends, no taxable income, or the tax is
// figured on the Schedule D Tax Worksheet instead).
std::optional<TDmSchD::T1041DPartV> SchD1041PartV(const TDmSchD& d);

// Which of the trust's worksheets a return prints besides the schedule:
// the Schedule D Tax Worksheet when the tax is figured on it (28% rate or
// unrecaptured section 1250 gain), the section 1250 worksheet when there
// is unrecaptured section 1250 gain.
bool SchDNeedsTaxWorksheet(const TDmSchD& d);
bool SchDNeeds1250Worksheet(const TDmSchD& d);
