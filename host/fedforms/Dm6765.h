#pragma once

#include "host/runtime/calc/DataModule.h"

// Form 6765. Section C: the current year credit, the credit figured in
// section A or B (entered) less the payroll tax election; section D: the
// election, never more than that credit.
class TDm6765 final : public TControlledDataModule {
public:
    TDm6765();
    ~TDm6765() override;
    TSimpleHeader* io6765 = nullptr;
    // Entered ("FORM6765$" positions 1-2):
    TCalcElement* ce6765CreditAB = nullptr;     // the credit of section A or B
    TCalcElement* ce6765PayrollElect = nullptr; // the payroll tax election asked for
    // Calculated:
    TCalcElement* ce6765Credit = nullptr;       // section C: the current year credit
    TCalcElement* ce6765PayrollCredit = nullptr;  // section D: the payroll tax credit elected
    void Calc6765C();
    void Calc6765D();
    void Rollover();
};

extern TDm6765* Dm6765;
