#pragma once
// Figures of Schedule J that the form shows and the calculation keeps no
// element for: the print and the e-file return take them from here.

#include "host/runtime/calc/CalcHelpers.h"
#include "modules/corp/core/DmCCalc.h"

// The total income tax of chapter 1 (line 2 from 2023): the income tax and
// the base erosion minimum tax; empty when neither holds a figure.
inline QString SchJTotalIncomeTax(const TDmCClc& c) { return AddEm({c.cePg3JTax, c.ceSchJ8991Ovr}); }
