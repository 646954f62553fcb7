#include "modules/exempt/schedules/Dm990SchJCalc.h"

#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/SchModules.h"

using namespace Qt::StringLiterals;
using namespace CalcDef;

// Set by the first module constructed and cleared when that module is destroyed.
TDm990SchJ* Dm990SchJ = nullptr;

TDm990SchJ* DmSchJ() { return Dm990SchJ; }

#define EL(name) El(QStringLiteral(#name), &name)

namespace {

const TScheduleModuleRegistrar RegisteredDm990SchJ(ScheduleModule(u"Dm990SchJ"_s, Dm990SchJ,
    // The Part II figures are the Part VII calculator's: only Part I rolls.
    [](TDmNClc& main) { main.RolloverSteps.SchJ = ModuleStep(Dm990SchJ, &TDm990SchJ::Rollover); }));

}  // namespace

TDm990SchJ::TDm990SchJ() : TControlledDataModule(u"Dm990SchJ"_s)
{
    InitializeCalcComponent();
    // A later instance does not replace the registered one.
    if (!Dm990SchJ)
        Dm990SchJ = this;
}

TDm990SchJ::~TDm990SchJ()
{
    if (Dm990SchJ == this)
        Dm990SchJ = nullptr;
}

void TDm990SchJ::InitializeCalcComponent()
{
    // PartI returns these same 26 elements in this same order.
    CalcLayer->Build({
        Nul(u"Loose_Headers"_s, {
            Simple(u"SCHJ$"_s, u"ioSchJ"_s, &ioSchJ, {
                EL(ceClassTrav), EL(ceTravCompans), EL(ceGrossUpPymt), EL(ceDiscretAcct), EL(ceHousAllow),
                EL(cePymt4Res), EL(ceClubDues), EL(cePersSrvc), EL(ceWritPolicyYN), EL(ceSubstantReqYN),
                EL(ceCompComm), EL(ceIndConsult), EL(ceOthOrg990), EL(ceEmpContract), EL(ceCompSurvey),
                EL(ceBoardApprov), EL(ceSevPaymtYN), EL(ceSuppNonQualYN), EL(ceEquityCompYN), EL(ceCompFilOrgYN),
                EL(ceCompRelOrgYN), EL(ceCompNetFilOrgYN), EL(ceCompNetRelOrgYN), EL(ceAnyNonFixPymtYN),
                EL(ceInitContExcepYN), EL(ceRebuttProcYN)}),
        }),
    });
}

std::vector<TCalcElement*> TDm990SchJ::PartI() const
{
    return {ceClassTrav,     ceTravCompans,   ceGrossUpPymt,     ceDiscretAcct,     ceHousAllow,
            cePymt4Res,      ceClubDues,      cePersSrvc,        ceWritPolicyYN,    ceSubstantReqYN,
            ceCompComm,      ceIndConsult,    ceOthOrg990,       ceEmpContract,     ceCompSurvey,
            ceBoardApprov,   ceSevPaymtYN,    ceSuppNonQualYN,   ceEquityCompYN,    ceCompFilOrgYN,
            ceCompRelOrgYN,  ceCompNetFilOrgYN, ceCompNetRelOrgYN, ceAnyNonFixPymtYN, ceInitContExcepYN,
            ceRebuttProcYN};
}

std::vector<TCalcElement*> TDm990SchJ::Line1aBoxes() const
{
    return {ceClassTrav, ceTravCompans, ceGrossUpPymt, ceDiscretAcct, ceHousAllow, cePymt4Res, ceClubDues, cePersSrvc};
}

std::vector<TCalcElement*> TDm990SchJ::Line3Boxes() const
{
    return {ceCompComm, ceIndConsult, ceOthOrg990, ceEmpContract, ceCompSurvey, ceBoardApprov};
}

// A null box counts as unmarked, and any stored text counts as marked, not only "Y".
bool TDm990SchJ::Marked(const ICalcElement* box) { return box && !box->IsEmpty(); }

bool TDm990SchJ::AnyLine1aMarked() const
{
    for (const TCalcElement* box : Line1aBoxes())
        if (Marked(box))
            return true;
    return false;
}

// Static, and false while the main data module is absent.
bool TDm990SchJ::InputSchJ2GetInUse() { return DmNClc && DmNClc->cersEmpComp->AsBoolean(); }

bool TDm990SchJ::PrintSchJp1GetInUse() const
{
    if (!InputSchJ2GetInUse())
        return false;
    // Any single answer is enough for the page to print, whether a box value, "Y" or "N".
    for (const TCalcElement* answer : PartI())
        if (!answer->IsEmpty())
            return true;
    return false;
}

// InputSchJ2GetInUse is checked first, so DmNClc is never dereferenced here while it is null.
bool TDm990SchJ::PrintSchJp2GetInUse() { return InputSchJ2GetInUse() && DmNClc->soEmpComp->RowCount() > 0; }

TCalcSchedule* TDm990SchJ::Record(int person)
{
    // A negative or past-the-end row gives null; Field relies on this for persons outside the
    // list.
    if (!DmNClc || person < 0 || person >= DmNClc->soEmpComp->RowCount())
        return nullptr;
    TCalcSchedule* record = DmNClc->soEmpComp->GetEmbSch(person, 0);
    // A nested record with no row counts as no record, so a person never given a Schedule J row
    // has none.
    return record && record->RowCount() > 0 ? record : nullptr;
}

const QStringList& TDm990SchJ::DerivedColumns()
{
    // Built once, on the first call, and shared by every caller.
    static const QStringList derived = {u"BaseOrg"_s, u"W2TotalOrg"_s, u"TotColsOrg"_s,
                                        u"BaseRel"_s, u"W2TotalRel"_s, u"TotColsRel"_s};
    return derived;
}

bool TDm990SchJ::HasEntry(int person)
{
    const TCalcSchedule* record = Record(person);
    // EmptyRecord is asked about row 0 with the derived columns set aside. A record whose only
    // filled cells are the Part VII calculator's base and totals therefore gives false.
    return record && !record->EmptyRecord(0, DerivedColumns());
}

std::vector<int> TDm990SchJ::EntryRows()
{
    std::vector<int> rows;
    // With no main module the count is 0, so the list comes back empty.
    const int count = DmNClc ? DmNClc->soEmpComp->RowCount() : 0;
    for (int row = 0; row < count; ++row)
        if (HasEntry(row))
            rows.push_back(row);
    return rows;
}

int TDm990SchJ::Advance(int from, int count)
{
    const int rows = DmNClc ? DmNClc->soEmpComp->RowCount() : 0;
    // A negative start is clamped to row 0.
    int row = std::max(from, 0);
    // The row moves on after each entry is counted, so the result is the row just past the
    // count-th entry. With entries on rows 0, 1, 2 and 4, Advance(0, 4) counts row 4 last and
    // returns 5. A start at or past the end is returned unchanged.
    for (int counted = 0; row < rows && counted < count; ++row)
        if (HasEntry(row))
            ++counted;
    return row;
}

QString TDm990SchJ::Field(int person, QStringView column)
{
    TCalcSchedule* record = Record(person);
    // Reads row 0 of the record.
    return record ? record->GetSchItem(0, column)->Text() : QString();
}

void TDm990SchJ::Rollover()
{
    // Eight answers are blanked; the other 18 in PartI keep their values.
    BlankOutElements({ceSevPaymtYN, ceCompFilOrgYN, ceCompRelOrgYN, ceCompNetFilOrgYN, ceCompNetRelOrgYN,
                      ceAnyNonFixPymtYN, ceInitContExcepYN, ceRebuttProcYN});
}
