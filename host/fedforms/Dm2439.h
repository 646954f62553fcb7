#pragma once

#include "host/runtime/calc/DataModule.h"

// Form 2439; the returns keep its records without a tag of their own.
class TDm2439 final : public TControlledDataModule {
public:
    TDm2439();
    ~TDm2439() override;
    TSimpleHeader* io2439 = nullptr;
    TSimpleHeader* io2439Misc = nullptr;
    // The undistributed capital gain figures; the 990 file's 2020 repair
    // moves the former 990-T amount (the credit) into the first while both
    // are empty. The first is the tax the company paid on the gains (box 2,
    // the credit), the second the undistributed long-term gains (box 1a).
    TCalcElement* ce2439Amount1 = nullptr;
    TCalcElement* ce2439Amount2 = nullptr;
    TCalcElement* ce2439Credit = nullptr;  // calculated: the tax paid, empty while not entered
    void Calc2439();
    void Rollover();
};

extern TDm2439* Dm2439;
