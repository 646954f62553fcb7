#pragma once
// Form 4952, investment interest expense deduction, as a trust filing a
// 990-T claims it. The preparer's entries are the record's positions; the
// lines the form computes from them are calculated, never stored, and stay
// empty while none of their entries is given.

#include "host/runtime/calc/DataModule.h"

class TDm4952 final : public TControlledDataModule {
public:
    TDm4952();
    ~TDm4952() override;
    TSimpleHeader* io4952 = nullptr;

    // Entered, positions 1 to 8 of "FORM4952$".
    TCalcElement* ce4952Line1 = nullptr;   // investment interest expense paid or accrued
    TCalcElement* ce4952Line2 = nullptr;   // disallowed investment interest expense from the prior year
    TCalcElement* ce4952Line4a = nullptr;  // gross income from property held for investment
    TCalcElement* ce4952Line4b = nullptr;  // qualified dividends included on line 4a
    TCalcElement* ce4952Line4d = nullptr;  // net gain from the disposition of property held for investment
    TCalcElement* ce4952NetCapGain = nullptr;  // net capital gain from that disposition, for line 4e
    TCalcElement* ce4952Line4g = nullptr;  // qualified dividends and net capital gain elected into income
    TCalcElement* ce4952Line5 = nullptr;   // investment expenses

    // Calculated.
    TCalcElement* ce4952Line3 = nullptr;
    TCalcElement* ce4952Line4c = nullptr;
    TCalcElement* ce4952Line4e = nullptr;
    TCalcElement* ce4952Line4f = nullptr;
    TCalcElement* ce4952Line4h = nullptr;
    TCalcElement* ce4952Line6 = nullptr;   // net investment income
    TCalcElement* ce4952Line7 = nullptr;   // disallowed, carried forward to the next year
    TCalcElement* ce4952Line8 = nullptr;   // the deduction

    void Calc4952();
    // The year's disallowed expense (line 7) is next year's line 2; every
    // other entry is the year's.
    void Rollover();
};

extern TDm4952* Dm4952;
