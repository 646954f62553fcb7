#pragma once

#include "host/runtime/calc/DataModule.h"

class TDm4136 final : public TControlledDataModule {
public:
    TDm4136();
    ~TDm4136() override;
    TSimpleHeader* io4136Sch = nullptr;
    TSimpleHeader* io4136RegNum = nullptr;
    // Entered ("FORM4136SCH$" position 1, added by this build): the credit
    // of Form 4136, line 17, a figure of the year's fuel.
    TCalcElement* ce4136CreditEntered = nullptr;
    TCalcElement* ce4136Credit = nullptr;  // calculated
    void Calc4136();
    void Rollover();
};

extern TDm4136* Dm4136;
