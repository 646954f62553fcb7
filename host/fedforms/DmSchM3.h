#pragma once
// The federal Schedule M-3 module (Forms 1120 and its family) with Form
// 8916-A: its calculators of the gain-and-loss and income lists.

#include "host/runtime/calc/Calculator.h"

class TclcM3GainLoss final : public TclcSchedule {
public:
    explicit TclcM3GainLoss(TCalcSchedule* table);
};

class TclcM3IncAll final : public TclcSchedule {
public:
    explicit TclcM3IncAll(TCalcSchedule* table);
};
