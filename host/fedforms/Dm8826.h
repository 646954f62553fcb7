#pragma once
// Form 8826, the disabled access credit: figured on the form from the
// year's access expenditures and entered; it goes to Form 3800.

#include "host/runtime/calc/DataModule.h"

class TDm8826 final : public TControlledDataModule {
public:
    TDm8826();
    ~TDm8826() override;
    TSimpleHeader* io8826 = nullptr;
    TCalcElement* ce8826CreditEntered = nullptr;  // entered ("FORM8826$" position 1): line 7, the credit
    TCalcElement* ce8826Credit = nullptr;         // calculated: the credit Form 3800 takes
    void Calc8826();
    // The year's access expenditures; the unused credit carries on Form 3800.
    void Rollover();
};

extern TDm8826* Dm8826;
