#pragma once
// Form 8990, the limitation on business interest expense under section
// 163(j): the interest deductible is the business interest income, 30 % of
// the adjusted taxable income and the floor plan financing interest; the
// rest carries forward. A taxpayer whose average annual gross receipts of
// the three years before do not pass the year's threshold, and is no tax
// shelter, is exempt and deducts all of it.

#include "host/fedforms/FedFormRecords.h"
#include "host/runtime/calc/DataModule.h"

#include <optional>

class TDm8990 final : public TControlledDataModule {
public:
    TDm8990();
    ~TDm8990() override;
    TCalcNul* hb8990 = nullptr;
    // "FORM8990$" in the block, positions 1 to 7, entered:
    TSimpleHeader* io8990 = nullptr;
    TCalcElement* ce8990BusIntExp = nullptr;      // line 1: current year business interest expense
    TCalcElement* ce8990PYDisallowed = nullptr;   // line 2: disallowed interest carried from prior years
    TCalcElement* ce8990FloorPlan = nullptr;      // line 4: floor plan financing interest expense
    TCalcElement* ce8990ATIAdjust = nullptr;      // the other additions less subtractions of Part II
    TCalcElement* ce8990BusIntInc = nullptr;      // line 23: business interest income
    TCalcElement* ce8990GrossReceipts = nullptr;  // average annual gross receipts of the three years before
    TCalcElement* ce8990TaxShelter = nullptr;     // "Y": a tax shelter, which is never exempt
    // Handed over by the return (its callback): taxable income, the
    // interest it deducted in figuring it and its net operating loss deduction.
    TCalcElement* ce8990TaxableIncome = nullptr;
    TCalcElement* ce8990IntDeducted = nullptr;
    TCalcElement* ce8990NOLDeduction = nullptr;
    // Calculated, empty while no interest is entered:
    TCalcElement* ce8990Exempt = nullptr;          // "Y" when exempt by the gross receipts test
    TCalcElement* ce8990TotalIntExp = nullptr;     // line 5
    TCalcElement* ce8990ATI = nullptr;             // line 22: adjusted taxable income, not below zero
    TCalcElement* ce8990ATILimit = nullptr;        // line 26: 30 % of it
    TCalcElement* ce8990Limit = nullptr;           // line 29
    TCalcElement* ce8990AllowedFirst = nullptr;    // the interest allowed before taxable income is known
    TCalcElement* ce8990Allowed = nullptr;         // line 30: allowed on adjusted taxable income
    TCalcElement* ce8990CarryForward = nullptr;    // line 31: disallowed, carried to next year

    // The gross receipts threshold of section 448(c) for a tax year; none
    // for a year this build holds no figure for.
    static std::optional<qint64> GrossReceiptsThreshold(int year);
    // The first computation, before the return has its taxable income: an
    // exempt taxpayer's interest, else all of it, for the return to deduct
    // until the limit is known. Refuses a year without a threshold.
    void Calc8990BusIntExp(int year);
    // The limit on the return's figures (getReturnValues gives them first).
    // Refuses a year whose limit this build does not hold.
    void Calc8990ATI(int year, const TReturnValues& getReturnValues);
    // The interest disallowed this year is next year's carryforward (line 2).
    void Rollover();
};

extern TDm8990* Dm8990;
