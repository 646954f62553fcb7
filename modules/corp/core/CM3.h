#pragma once
// Schedule M-3 of the 1120: the module's own calculators of Parts I to III.

#include "host/runtime/calc/Calculator.h"

class TDmCClc;

class TclcM3Part2 final : public TclcSchedule {
public:
    TclcM3Part2(TDmCClc& dm, TCalcSchedule* table);

private:
    TDmCClc& FDm;
};

class TclcM3Part3 final : public TclcSchedule {
public:
    TclcM3Part3(TDmCClc& dm, TCalcSchedule* table);

private:
    TDmCClc& FDm;
};

class TclcM31DivAdj final : public TclcSchedule {
public:
    explicit TclcM31DivAdj(TCalcSchedule* table);
};

class TclcBigBalSheetBCD final : public TclcSchedule {
public:
    explicit TclcBigBalSheetBCD(TCalcSchedule* table);
};
