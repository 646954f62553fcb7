#pragma once
// The net operating loss deduction of the 1120: the carryover grid by year
// of loss (soNOL) and its calculator.

#include "host/runtime/calc/Calculator.h"

class TDmCClc;

class TclcNOLDeduc final : public TclcSchedule {
public:
    TclcNOLDeduc(TDmCClc& dm, TCalcSchedule* table);

private:
    TDmCClc& FDm;
};
