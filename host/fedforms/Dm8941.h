/*
 * Declares Form 8941's data module, with its two records, the entered credit and the credit that
 * Calc8941 figures.
 */
#pragma once

#include "host/runtime/calc/DataModule.h"

class TDm8941 final : public TControlledDataModule {
public:
    TDm8941();
    ~TDm8941() override;
    TSimpleHeader* io8941 = nullptr;
    TSimpleHeader* io8941Sch = nullptr;
    TCalcElement* ce8941CreditEntered = nullptr;  // entered ("FORM8941$" position 1): the credit
    TCalcElement* ce8941Credit = nullptr;         // calculated
    void Calc8941();
    void Rollover();
};

extern TDm8941* Dm8941;
