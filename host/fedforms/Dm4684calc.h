#pragma once
// Form 4684, casualties and thefts, Section B: business and income-producing
// property, the case of an organization's unrelated business. The record
// holds one property; its gain or loss is the form's lines 22 to 27 and the
// totals its Part II reads. The preparer's entries are the record's
// positions; computed lines are never stored and stay empty while none of
// their entries is given.

#include "host/runtime/calc/DataModule.h"

class TDm4684 final : public TControlledDataModule {
public:
    TDm4684();
    ~TDm4684() override;
    TSimpleHeader* io4684 = nullptr;

    // Entered, positions 1 to 5 of "FORM4684$".
    TCalcElement* ce4684Line20 = nullptr;  // cost or adjusted basis
    TCalcElement* ce4684Line21 = nullptr;  // insurance or other reimbursement
    TCalcElement* ce4684Line23 = nullptr;  // fair market value before the casualty or theft
    TCalcElement* ce4684Line24 = nullptr;  // fair market value after
    // "Y": the property was totally destroyed by the casualty or lost by theft.
    TCalcElement* ce4684Destroyed = nullptr;

    // Calculated.
    TCalcElement* ce4684Line22 = nullptr;  // gain, only when the reimbursement exceeds the basis
    TCalcElement* ce4684Line25 = nullptr;
    TCalcElement* ce4684Line26 = nullptr;
    TCalcElement* ce4684Line27 = nullptr;
    TCalcElement* ce4684TotGain = nullptr;  // the properties' gains (line 22)
    TCalcElement* ce4684Line28 = nullptr;   // the properties' losses (line 27)
    // What goes to Form 4797: the gains over the losses (line 39, to its
    // line 3), or the losses over the gains (line 38a, to its line 14, negative).
    TCalcElement* ce4684To4797Gain = nullptr;
    TCalcElement* ce4684To4797Loss = nullptr;

    void Calc4684();
    // The preparer entered a figure or marked the property destroyed: the
    // form goes with the return.
    bool GetInUse() const;
    // A casualty is figured in the year it happens: nothing carries.
    void Rollover();
};

extern TDm4684* Dm4684;
