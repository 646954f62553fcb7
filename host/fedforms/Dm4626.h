#pragma once

#include "host/runtime/calc/DataModule.h"


// Form 4626, the corporate alternative minimum tax: the tentative minimum
// tax is figured on the form (adjusted financial statement income) and
// entered in the block's record "FORM4626$" (added by this build); the tax
// is its excess over the regular tax and the base erosion minimum tax.
class TDm4626 final : public TControlledDataModule {
public:
    TDm4626();
    ~TDm4626() override;
    TCalcNul* hb4626 = nullptr;
    TSimpleHeader* io4626 = nullptr;
    TCalcElement* ce4626TentMinTax = nullptr;  // entered: line 8
    TCalcElement* ce4626RegTax = nullptr;      // handed over: line 9, regular tax
    TCalcElement* ce4626BEAT = nullptr;        // handed over: line 10, the return empties it
    TCalcElement* ce4626Tax = nullptr;         // calculated: line 11
    // Form 1118's plain lines of earlier builds, which its own module
    // replaced: kept as read so that a file holding them loses nothing.
    TSimpleHeader* io1118Old = nullptr;
    void Calc4626();
    // The tentative minimum tax is the year's, as were the old Form 1118 lines;
    // records of the block a fuller layout keeps (the financial statement
    // loss carryover among them) refuse.
    void Rollover();
};

extern TDm4626* Dm4626;
