#pragma once
// Form 8866, the look-back interest on property depreciated under the
// income forecast method: the same computation as Form 8697's
// (TLookBackLines), on its own records.

#include "host/fedforms/Dm8697.h"

class TDm8866 final : public TControlledDataModule {
public:
    TDm8866();
    ~TDm8866() override;
    TSimpleHeader* io8866 = nullptr;               // "FORM8866$"
    TSimpleHeader* io8866PassThruOwner = nullptr;  // kept as read
    TSimpleHeader* io8866Sch = nullptr;            // kept as read

    // Entered ("FORM8866$" positions 1-2): the interest due, the change of income.
    TCalcElement* ce8866InterestEntered = nullptr;
    TCalcElement* ce8866Adjustment = nullptr;
    TCalcElement* ce8866Income = nullptr;
    TCalcElement* ce8866Recomputed = nullptr;
    TCalcElement* ce8866Tax = nullptr;
    TCalcElement* ce8866Interest = nullptr;
    TLookBackLines Lines;

    void Calc8866(const TLookBackReturnValues& getReturnValues);
    // Each look-back is the year's: nothing carries.
    void Rollover();
};

extern TDm8866* Dm8866;
