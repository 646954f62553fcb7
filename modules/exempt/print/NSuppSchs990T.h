#pragma once
// The supplemental statements of Form 990-T (what the form's lines refer
// to: the books' keeper, the pre-2018 NOL, the specific deduction, the
// proxy tax, the other taxes and credits, the NOL carryovers by activity,
// the explanations) and its NOL worksheets (the pooled years before 2018
// and each activity's siloed years after 2017).

#include "host/app/print/SuppSch.h"

class TSuppSch990T final : public TPrintSuppBase {
public:
    explicit TSuppSch990T(TClassParameters* parameters = nullptr) : TPrintSuppBase(parameters) {}
    void PrintAllPages() override;
    void SetFormInfo(TQoformInfo* info) override;

    // The explanation of a change of accounting method not described on
    // the last return.
    static constexpr const char16_t* AcctMethChgKey = u"TAcctMethChg";
    static constexpr const char16_t* AmendedKey = u"AmendedChg";
    static constexpr const char16_t* CollectiblesKey = u"ApprecOfCollec";
    static constexpr const char16_t* IrsNotesKey = u"IRS 990T";
};

class TSuppSch990TWorksheets final : public TPrintSuppBase {
public:
    explicit TSuppSch990TWorksheets(TClassParameters* parameters = nullptr) : TPrintSuppBase(parameters) {}
    void PrintAllPages() override;
    void SetFormInfo(TQoformInfo* info) override;
};
