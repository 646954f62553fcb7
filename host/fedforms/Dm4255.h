#pragma once

#include "host/runtime/calc/DataModule.h"

class TDm4255 final : public TControlledDataModule {
public:
    TDm4255();
    ~TDm4255() override;
    TSimpleHeader* io4255Prop = nullptr;
    TSimpleHeader* io4255 = nullptr;
    TCalcElement* ce4255TaxEntered = nullptr;  // entered ("FORM4255$" position 1): the recapture tax
    TCalcElement* ce4255Tax = nullptr;         // calculated
    void Calc4255();
    void Rollover();
};

extern TDm4255* Dm4255;
