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
    // The property the look-back covers, one row per prior year and
    // property: the year, the property, the depreciation deducted on the
    // estimated income (column A) and the depreciation the actual income
    // allows (column B).
    TEmbeddedSchHeader* io8866Sch = nullptr;  // "FORM8866SCH$"
    TCalcSchedule* so8866Sch = nullptr;       // Year, Property, Deducted, Allowable
    // Part I's prior years redetermined, one row each, in the columns of
    // TDm8697::YearColumns: the year ended ("mm/yyyy"), lines 1 and 2 as
    // entered, line 3 figured, lines 4 and 5 as entered, line 6 figured,
    // lines 7 and 8 as entered.
    TEmbeddedSchHeader* io8866Years = nullptr;  // "FORM8866YEARS$"
    TCalcSchedule* so8866Years = nullptr;

    // Entered ("FORM8866$" positions 1-2): the interest due, the change of income.
    TCalcElement* ce8866InterestEntered = nullptr;
    TCalcElement* ce8866Adjustment = nullptr;
    // Entered ("FORM8866$" positions 3-4): the form goes to the IRS on its
    // own, apart from the return; how the interest was computed.
    TCalcElement* ce8866FilingSeparately = nullptr;
    TCalcElement* ce8866Explanation = nullptr;
    TCalcElement* ce8866Income = nullptr;
    TCalcElement* ce8866Recomputed = nullptr;
    TCalcElement* ce8866Tax = nullptr;
    TCalcElement* ce8866Interest = nullptr;
    TLookBackLines Lines;

    bool FilingSeparately() const;
    // The totals of Part I's lines 7 and 8 (empty while no year holds one).
    QString TotalInterestDue() const;
    QString TotalInterestRefunded() const;
    // The filing year's computation, then lines 3 and 6 of each prior year;
    // the interest the return takes is the preparer's entry, else line 9,
    // the net of the prior years' interest due and refunded.
    void Calc8866(const TLookBackReturnValues& getReturnValues);
    // Each look-back is the year's: nothing carries.
    void Rollover();
};

extern TDm8866* Dm8866;
