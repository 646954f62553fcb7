#pragma once

#include "host/runtime/calc/DataModule.h"

// Form 1118, the corporation's foreign tax credit: like Form 1116's, the
// taxes available limited to the foreign income's share of the tax. The
// returns keep no record of their own for it: its entries are the record
// "FORM1118$" (added by this build) of the corporate minimum tax block
// (Dm4626.hb4626), whose module owns it; its calc paths begin "Dm4626.".
class TDm1118 {
public:
    explicit TDm1118(TControlledDataModule& owner);
    ~TDm1118();
    TDm1118(const TDm1118&) = delete;
    TDm1118& operator=(const TDm1118&) = delete;
    TSimpleHeader* io1118 = nullptr;
    // Entered:
    TCalcElement* ce1118ForeignIncome = nullptr;  // Schedule B: foreign source taxable income
    TCalcElement* ce1118TaxableIncome = nullptr;  // taxable income from all sources
    TCalcElement* ce1118TaxesAvail = nullptr;     // foreign taxes available for credit
    // Handed over by the return:
    TCalcElement* ce1118TaxInput = nullptr;  // the tax the credit may offset
    // Calculated:
    TCalcElement* ce1118Limitation = nullptr;
    TCalcElement* ce1118Credit = nullptr;

    // The schedules: the credit before the tax is known (no limitation yet:
    // empty), then RecalcCredit once the tax input is given.
    void RecalculateAllSchedules();
    void RecalcCredit();
    void Rollover();
};

extern TDm1118* Dm1118;
