/*
 * Calculates the controlled-organization and investment-income tables of a Schedule A activity,
 * along with the two tables nested under each investment row. Each LoadRecord binds the row's
 * cells, and any nested tables, before calling the base LoadRecord. Most CalcTotals walk the rows
 * through LoadRecord and sum what it leaves; the set-aside totals read their cells directly.
 * TclcT4Invest hands a row's nested tables to its own calculators and picks between them by the
 * return year. The static printing tests read the activity's table from the data module, not from
 * the calculator.
 */
#include "modules/exempt/ubit/Tclc990TInvest.h"

#include "host/runtime/calc/CalcHelpers.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/exempt/ubit/Tclc990TCells.h"

using namespace Tclc990T;

// ---- controlled organizations

void TclcT3ContOrg::LoadRecord(int row)
{
    TCalcSchedule* t = Table();
    FExInGross = Cell(t, row, u"ExInGross");
    FExDeducs = Cell(t, row, u"ExDeducs");
    FNonInGross = Cell(t, row, u"NonInGross");
    FNonDeducs = Cell(t, row, u"NonDeducs");
    FIncome = Cell(t, row, u"Income");
    FDeducs = Cell(t, row, u"Deducs");
    TclcSchedule::LoadRecord(row);
}

// Income is the sum of the two included-in-gross amounts and deductions the sum of the two
// deduction amounts: 400 and 600 give 1,000.
void TclcT3ContOrg::CalcTotals()
{
    ZeroIncomeDeducs();
    for (int row = 0; row < RowCount(); ++row) {
        LoadRecord(row);
        FIncome->SetText(AddEm({FExInGross, FNonInGross}));
        FDeducs->SetText(AddEm({FExDeducs, FNonDeducs}));
        AddIncomeDeducs(FIncome, FDeducs);
    }
}


// A row outside the table, or no table at all, never prints. Payments and nonexempt income count
// when nonzero and the rest only above zero, so a negative nonexempt income prints but a negative
// exempt income does not.
bool TclcT3ContOrg::PrintableRec(int SchAIndex, int row)
{
    TCalcSchedule* t = ActivityTable(&TDm990T::Getso990TSchACtrlOrg, SchAIndex);
    if (!HasRow(t, row))
        return false;
    auto at = [&](QStringView column) { return AmountAt(t, row, column); };
    return at(u"ExIncome") > 0 || at(u"ExPayments") != 0 || at(u"ExDeducs") > 0 || at(u"NonTaxable") > 0 ||
           at(u"NonIncome") != 0 || at(u"NonPayments") > 0 || at(u"NonDeducs") > 0;
}

int TclcT3ContOrg::PrintableRecs(int SchAIndex) { return PrintableRows<TclcT3ContOrg>(&TDm990T::Getso990TSchACtrlOrg, SchAIndex); }

// ---- set-asides

void Tclc990TSchAInvIncSetAsides::CalcTotals()
{
    FTotalToCharity = FTotalForBenefits = 0;
    TCalcSchedule* t = Table();
    for (int row = 0; row < RowCount(); ++row) {
        ICalcElement* amount = Cell(t, row, u"Amount");
        // Only a capital "C" marks a set-aside for charity.
        qint64& total = Cell(t, row, u"Type")->Text() == u"C" ? FTotalToCharity : FTotalForBenefits;
        AddAmount(total, amount->AsAmount(), amount);
    }
}

QString Tclc990TSchAInvIncSetAsides::GetTotalToCharity() const { return PositiveOrNull(FTotalToCharity); }
QString Tclc990TSchAInvIncSetAsides::GetTotalForBenefits() const { return PositiveOrNull(FTotalForBenefits); }

// Rewrites the member element on every call, so it is current only after CalcTotals; the pointer
// stays valid as long as the calculator does.
const ICalcElement* Tclc990TSchAInvIncSetAsides::GetdeTotal()
{
    FdeTotal.SetText(QString::number(SumAmounts(FTotalToCharity, FTotalForBenefits, nullptr)));
    return &FdeTotal;
}

// ---- directly connected deductions

TclcDirConnDeducs::TclcDirConnDeducs(TCalcSchedule* table)
    : TclcSchedule(table), csExp(std::make_unique<TclcSimple>())
{
}
TclcDirConnDeducs::~TclcDirConnDeducs() = default;

void TclcDirConnDeducs::LoadRecord(int row)
{
    TCalcSchedule* t = Table();
    FExpTotal = Cell(t, row, u"ExpTotal");
    FPercent = Cell(t, row, u"Percent");
    FDeduc = Cell(t, row, u"Deduc");
    csExp->SetTable(t->GetEmbSch(row, 0));
    TclcSchedule::LoadRecord(row);
}

void TclcDirConnDeducs::CalcRecord()
{
    // The expense total is recomputed from the nested table before the percentage applies to it. A
    // percentage of 70 on 1,000 of expenses gives 700.
    csExp->CalcTotals();
    FExpTotal->SetText(csExp->GetTotal());
    // No percentage, no deduction: the share is the preparer's to state.
    FDeduc->SetAmount(RoundIt(FPercent->AsFloat() * double(FExpTotal->AsAmount())));
}

void TclcDirConnDeducs::CalcTotals()
{
    FDeducAllowed = 0;
    for (int row = 0; row < RowCount(); ++row) {
        LoadRecord(row);
        AddAmount(FDeducAllowed, FDeduc->AsAmount(), FDeduc);
    }
}

QString TclcDirConnDeducs::GetDeducAllowed() const { return NumberOrNull(FDeducAllowed); }

// ---- investment income

TclcT4Invest::TclcT4Invest(TCalcSchedule* table)
    : TclcIncomeDeducs(table), FcsDeducs(std::make_unique<TclcSimple>()),
      FcsSetAsides(std::make_unique<Tclc990TSchAInvIncSetAsides>()),
      FcsDirConnDeducs(std::make_unique<TclcDirConnDeducs>())
{
}
TclcT4Invest::~TclcT4Invest() = default;

void TclcT4Invest::LoadRecord(int row)
{
    TCalcSchedule* t = Table();
    FIncome = Cell(t, row, u"Income");
    FDeducs = Cell(t, row, u"Deducs");
    FSetAsideChar = Cell(t, row, u"SetAsideChar");
    FSetAsideCharCost = Cell(t, row, u"SetAsideCharCost");
    FSetAsideBene = Cell(t, row, u"SetAsideBene");
    FSetAsideBeneCost = Cell(t, row, u"SetAsideBeneCost");
    FSetAsides = Cell(t, row, u"SetAsides");
    FTotalDeducs = Cell(t, row, u"TotalDeducs");
    // The row's own tables: the ones the data module gives for SchAIndex.
    FcsDeducs->SetTable(t->GetEmbSch(row, 0));
    FcsDirConnDeducs->SetTable(t->GetEmbSch(row, 0));
    FcsSetAsides->SetTable(t->GetEmbSch(row, 1));
    TclcSchedule::LoadRecord(row);
}

void TclcT4Invest::CalcRecord()
{
    auto minus = [](qint64 total, const ICalcElement* e) { return SumAmounts(total, -e->AsAmount(), e); };
    auto plus = [](qint64 total, const ICalcElement* e) { return SumAmounts(total, e->AsAmount(), e); };
    // Up to 2020 the set-aside lines come from the set-aside table, and their net after costs is
    // floored at zero: 1,000 for charity less 1,500 of costs gives 0. From 2021 the set-asides are
    // typed in and the net may be negative, giving -500, so total deductions of 700 become 200.
    if (ReturnYear() <= 2020) {
        FcsDeducs->CalcTotals();
        FDeducs->SetText(FcsDeducs->GetTotal());
        FcsSetAsides->CalcTotals();
        FSetAsideChar->SetText(FcsSetAsides->GetTotalToCharity());
        FSetAsideBene->SetText(FcsSetAsides->GetTotalForBenefits());
        const qint64 net = minus(minus(FcsSetAsides->GetdeTotal()->AsAmount(), FSetAsideCharCost), FSetAsideBeneCost);
        FSetAsides->SetAmount(max(0, net));
    } else {
        // The set-asides are entries from 2021, and their costs may outrun them.
        FcsDirConnDeducs->CalcTotals();
        FDeducs->SetText(FcsDirConnDeducs->GetDeducAllowed());
        FSetAsides->SetAmount(
            minus(plus(minus(FSetAsideChar->AsAmount(), FSetAsideCharCost), FSetAsideBene), FSetAsideBeneCost));
    }
    FTotalDeducs->SetAmount(plus(FDeducs->AsAmount(), FSetAsides));
}

void TclcT4Invest::CalcTotals()
{
    ZeroIncomeDeducs();
    for (int row = 0; row < RowCount(); ++row) {
        LoadRecord(row);
        AddIncomeDeducs(FIncome, FTotalDeducs);
    }
}


// Only amounts above zero count, so a row whose only figure is a negative income does not print.
bool TclcT4Invest::PrintableRec(int SchAIndex, int row)
{
    TCalcSchedule* t = ActivityTable(&TDm990T::Getso990TSchAInvInc, SchAIndex);
    return HasRow(t, row) && (AmountAt(t, row, u"Income") > 0 || AmountAt(t, row, u"Deducs") > 0 ||
                              AmountAt(t, row, u"SetAsides") > 0);
}

int TclcT4Invest::PrintableRecs(int SchAIndex) { return PrintableRows<TclcT4Invest>(&TDm990T::Getso990TSchAInvInc, SchAIndex); }
