#pragma once
// Form 7205, the energy efficient commercial buildings deduction: each
// building's deduction is figured on the form; the year's total is entered
// ("FORM7205$" position 1) as the return deducts it.

#include "host/runtime/calc/DataModule.h"

class TDm7205 final : public TControlledDataModule {
public:
    TDm7205();
    ~TDm7205() override;
    TSimpleHeader* io7205 = nullptr;
    TCalcElement* ce7205DeductionEntered = nullptr;
    TCalcElement* ce7205Deduction = nullptr;  // calculated: the deduction the return takes
    void Calc7205();
    // The deduction is the year's, for property placed in service in it.
    void Rollover();
};

extern TDm7205* Dm7205;
