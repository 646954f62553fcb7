/*
 * Builds the Schedule F data module: a simple record of seven answers, a grants grid and a regions
 * grid, and a limbo header of totals that two calculators fill from the grids. Registration plugs
 * CalculateAllSchedules and Rollover into the main module's neighbour and rollover steps. The
 * in-use predicates combine the main module's Part IV answers with the grid contents. The
 * grant-row helpers sort the single grants grid into Part II and Part III rows by the SourceCbox
 * column. Rollover clears this year's counts and amounts from both grids.
 */
#include "modules/exempt/schedules/Dm990SchFCalc.h"

#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/SchModules.h"
#include "modules/exempt/schedules/YesAnswer.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace CalcDef;

// Set by the first constructed module and cleared by its destructor; the registered steps reach
// the module through it.
TDm990SchF* Dm990SchF = nullptr;

#define EL(name) El(QStringLiteral(#name), &name)

namespace {

const TScheduleModuleRegistrar RegisteredDm990SchF(ScheduleModule(u"Dm990SchF"_s, Dm990SchF,
    [](TDmNClc& main) {
        // The main module triggers the recalculation of both grids through this neighbour step.
        main.Neighbours.SchF.CalculateAllSchedules = ModuleStep(Dm990SchF, &TDm990SchF::CalculateAllSchedules);
        main.RolloverSteps.SchF = ModuleStep(Dm990SchF, &TDm990SchF::Rollover);
    }));

// Adds a row's figure to a running total written back as it goes, so the
// total stays empty until a row exists.
void Accumulate(TCalcElement* total, const ICalcElement* cell)
{
    // Reads the total back each time, so two regions of 3 and 4 offices give 0, then 3, then 7.
    qint64 sum = total->AsAmount();
    AddAmount(sum, cell->AsAmount(), cell);
    total->SetAmount(sum);
}

}  // namespace

// ---------------------------------------------------------------- calculators

TclcSchFPart1::TclcSchFPart1(TCalcSchedule* table, TCalcElement* offices, TCalcElement* employees,
                             TCalcElement* expenditures)
    : TclcSchedule(table), FTotOffice(offices), FTotEmploy(employees), FTotExpend(expenditures)
{
}

void TclcSchFPart1::CalcTotals()
{
    // Blanking first keeps a recalculation from adding onto the previous totals; with no rows the
    // totals stay blank.
    BlankOutElements({FTotOffice, FTotEmploy, FTotExpend});
    for (int row = 0; row < RowCount(); ++row) {
        // Field reads from the record that LoadRecord selects, so the load must come before the
        // three reads.
        LoadRecord(row);
        Accumulate(FTotOffice, Field(u"NumOffice"));
        Accumulate(FTotEmploy, Field(u"NumEmploy"));
        Accumulate(FTotExpend, Field(u"RegnExpend"));
    }
}

TclcSchFPart2::TclcSchFPart2(TCalcSchedule* table, TCalcElement* taxExempt, TCalcElement* organizations)
    : TclcSchedule(table), FTotTaxExempt(taxExempt), FTotOrganization(organizations)
{
}

void TclcSchFPart2::CalcTotals()
{
    BlankOutElements({FTotTaxExempt, FTotOrganization});
    for (int row = 0; row < RowCount(); ++row) {
        LoadRecord(row);
        // Counts rows, not amounts: kinds TaxExempt, Organization, Organization and Individual
        // give 1 and 2, and Individual or blank rows count nowhere.
        const QString kind = Field(u"SourceCbox")->Text();
        if (kind == u"TaxExempt")
            FTotTaxExempt->SetAmount(FTotTaxExempt->AsAmount() + 1);
        else if (kind == u"Organization")
            FTotOrganization->SetAmount(FTotOrganization->AsAmount() + 1);
    }
}

// ---------------------------------------------------------------- the module

TDm990SchF::TDm990SchF() : TControlledDataModule(u"Dm990SchF"_s)
{
    InitializeCalcComponent();
    // InitializeCalcComponent must run first: Build fills the grid and total pointers that the
    // calculators keep, and before it they are null.
    csSchFPart1 = std::make_unique<TclcSchFPart1>(soSchFp1Activity, ceTotOffice, ceTotEmploy, ceTotExpend);
    csSchFPart2 = std::make_unique<TclcSchFPart2>(soSchFp2Grants, ceTotTaxExempt, ceTotOrganization);
    if (!Dm990SchF)
        Dm990SchF = this;
}

TDm990SchF::~TDm990SchF()
{
    if (Dm990SchF == this)
        Dm990SchF = nullptr;
}

void TDm990SchF::InitializeCalcComponent()
{
    CalcLayer->Build({
        Nul(u"Loose_Headers"_s, {
            Simple(u"SCHF$"_s, u"ioSchF"_s, &ioSchF, {
                EL(ceSchFRecYN), EL(ceOrgXferPropYN), EL(ceOrg4nTrustYN), EL(ceOrgOwn4nCorpYN),
                EL(ceOrgPassiv4nYN), EL(ceOrgOwn4nPshipYN), EL(ceOrgOpBoycotYN)}),
            Table(u"SCHFGRANTS$"_s, u"ioSchFp2Grants"_s, &ioSchFp2Grants, u"soSchFp2Grants"_s, &soSchFp2Grants,
                  {Col(u"SourceCbox"_s), Col(u"PurpOrType"_s), Col(u"Region"_s), Col(u"NumRecips"_s),
                   Col(u"CashGrant"_s), Col(u"CashDisburse"_s), Col(u"NonCashGrant"_s), Col(u"DescNonCash"_s),
                   Col(u"MethValuate"_s), Col(u"ManCashDisp"_s)}),
            Table(u"SCHFp1ACTIVITY$"_s, u"ioSchFp1Activity"_s, &ioSchFp1Activity, u"soSchFp1Activity"_s,
                  &soSchFp1Activity,
                  {Col(u"Region"_s), Col(u"NumOffice"_s), Col(u"NumEmploy"_s), Col(u"ActivType"_s),
                   Col(u"PrgSvcDesc"_s), Col(u"RegnExpend"_s)}),
            Limbo(u"ioSchFClc"_s, &ioSchFClc, {
                EL(ceTotOffice), EL(ceTotEmploy), EL(ceTotExpend), EL(ceTotTaxExempt), EL(ceTotOrganization)}),
        }),
    });
}

std::vector<TCalcElement*> TDm990SchF::PartIVAnswers() const
{
    return {ceOrgXferPropYN, ceOrg4nTrustYN, ceOrgOwn4nCorpYN, ceOrgPassiv4nYN, ceOrgOwn4nPshipYN, ceOrgOpBoycotYN};
}

void TDm990SchF::CalculateAllSchedules(QObject* sender)
{
    // Each calculator decides on its own whether a recalculation is due, with the same sender
    // passed to both.
    csSchFPart1->RecalcIfNeeded(sender);
    csSchFPart2->RecalcIfNeeded(sender);
}

bool TDm990SchF::InputSchF1GetInUse() { return DmNClc && Yes(DmNClc->cersForeignRevenue); }

bool TDm990SchF::InputSchF2GetInUse()
{
    return DmNClc && (Yes(DmNClc->cersForeignOrg) || Yes(DmNClc->cersForeignInd));
}

bool TDm990SchF::PrintSchF1GetInUse() const { return InputSchF1GetInUse() && soSchFp1Activity->RowCount() > 0; }

bool TDm990SchF::PrintSchF2GetInUse() { return DmNClc && Yes(DmNClc->cersForeignOrg); }

bool TDm990SchF::PrintSchF3GetInUse() const
{
    if (!DmNClc || !Yes(DmNClc->cersForeignInd))
        return false;
    for (int row : IndivRows())
        if (!Grant(row, u"PurpOrType").isEmpty())
            return true;
    return false;
}

bool TDm990SchF::PrintSchF4GetInUse() const
{
    // Part IV prints only if one of the input pages is in use, and then only for a non-blank
    // answer.
    if (!InputSchF1GetInUse() && !InputSchF2GetInUse())
        return false;
    for (const TCalcElement* answer : PartIVAnswers())
        if (!IsEmpty(answer))
            return true;
    return false;
}

bool TDm990SchF::GrantsLinkToPartII() const
{
    // An empty grid leads to Part II. A grid holding only individual or kindless rows leads to
    // Part III.
    return soSchFp2Grants->RowCount() == 0 || !OrgRows().empty();
}

bool TDm990SchF::IsOrgRow(int row) const
{
    const QString kind = Grant(row, u"SourceCbox");
    return kind == u"TaxExempt" || kind == u"Organization";
}

bool TDm990SchF::IsIndivRow(int row) const { return Grant(row, u"SourceCbox") == u"Individual"; }

// The member-function pointer lets one loop serve both kinds, keeping rows in grid order.
std::vector<int> TDm990SchF::GrantRows(bool (TDm990SchF::*kind)(int) const) const
{
    std::vector<int> rows;
    for (int row = 0; row < soSchFp2Grants->RowCount(); ++row)
        if ((this->*kind)(row))
            rows.push_back(row);
    return rows;
}

std::vector<int> TDm990SchF::OrgRows() const { return GrantRows(&TDm990SchF::IsOrgRow); }

std::vector<int> TDm990SchF::IndivRows() const { return GrantRows(&TDm990SchF::IsIndivRow); }

QString TDm990SchF::Activity(int row, QStringView column) const
{
    return soSchFp1Activity->GetSchItem(row, column)->Text();
}

TDm990SchF::TRegionTotals TDm990SchF::RegionTotals(int first, int last) const
{
    TRegionTotals totals;
    // The range is clamped: a negative first starts at 0 and a last past the grid stops at its
    // end; with 5 rows, first 3 and last 10 sum rows 3 and 4, while first at or beyond last sums
    // nothing.
    for (int row = std::max(first, 0); row < std::min(last, soSchFp1Activity->RowCount()); ++row) {
        const auto add = [this, row](qint64& total, QStringView column) {
            const ICalcElement* cell = soSchFp1Activity->GetSchItem(row, column);
            AddAmount(total, cell->AsAmount(), cell);
        };
        add(totals.Offices, u"NumOffice");
        add(totals.Employees, u"NumEmploy");
        add(totals.Spent, u"RegnExpend");
        // Set for every summed row, so a range of real zeros can be told from an empty one.
        totals.Any = true;
    }
    return totals;
}

QString TDm990SchF::Grant(int row, QStringView column) const
{
    return soSchFp2Grants->GetSchItem(row, column)->Text();
}

void TDm990SchF::Rollover()
{
    CalcLayer->SetState(1);
    // Region, office count, activity type and description stay in each region row.
    soSchFp1Activity->ClearColumns({u"NumEmploy"_s, u"RegnExpend"_s});
    // Cash disbursement, noncash description and valuation method stay, as do the kind, purpose
    // and region of each grant.
    soSchFp2Grants->ClearColumns({u"NumRecips"_s, u"CashGrant"_s, u"NonCashGrant"_s});
}
