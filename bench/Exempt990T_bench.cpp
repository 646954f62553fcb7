// The 990-T is recalculated after every entry on its pages, so a return of
// 20 activities, each with rows in its nested tables, must recalculate well
// inside 5 ms: the return's RecalcAll (the 990-T last, for return type
// "990T"), and the grids' recalculation with no sender followed by RecalcAll
// as the return does after loading.

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Writes one row of a table: the row is made to exist first, then each (column, text) pair is
// entered in the order listed.
void Set(TCalcSchedule* table, int row, std::initializer_list<std::pair<const char16_t*, const char16_t*>> cells)
{
    table->EnsureRow(row);
    for (const auto& [column, value] : cells)
        table->GetSchItem(row, QStringView(column))->SetText(QString::fromUtf16(value));
}

// A museum taxed as a corporation with 20 activities: sales with cost of
// goods, rents, a debt-financed property, investment income, an exploited
// activity, a periodical and an officer in each, and its page-2 figures.
void Fill990T(TDmNClc& n, TDm990T& t)
{
    // The return type and year end are set before any 990-T figures are entered.
    n.ceGenReturnType->SetText(u"990T"_s);
    n.ceFYEnd->SetText(u"12/31/2024"_s);
    t.ceGenTType->SetText(u"501(c) corporation"_s);
    t.ceGenTExmptSec->SetText(u"501(c)(3)"_s);
    t.cePrxDues->SetText(u"10000"_s);
    t.cePrxLobby->SetText(u"3000"_s);
    t.ceT2BackupWH->SetText(u"1000"_s);
    t.ceT2Credited->SetText(u"200"_s);
    t.ceWTaxableInc->SetText(u"60000"_s);
    // Three specific-deduction units, each with 800 of gross income.
    for (int u = 0; u < 3; ++u)
        Set(t.soTSpecificDed, u, {{u"Name", u"Unit"}, {u"GrossUBI", u"800"}});
    for (int r = 0; r < 3; ++r) {
        Set(t.soTOthTax, r, {{u"Description", u"Other"}, {u"Amount", u"10"}});
        Set(t.soTOthCreds, r, {{u"Description", u"Credit"}, {u"Amount", u"5"}});
    }
    // Twenty activities with the same figures in every nested table; only the ID differs from one
    // activity to the next.
    for (int row = 0; row < 20; ++row) {
        Set(t.so990TSchA, row,
            {{u"ID", u"1"}, {u"BusCode", u"453220"}, {u"TradeDesc", u"Gift shop"}, {u"Receipts", u"90000"},
             {u"Returns", u"500"}, {u"COGBegInv", u"5000"}, {u"COGPurchases", u"30000"}, {u"COGEndInv", u"8000"},
             {u"Salaries", u"12000"}, {u"Taxes", u"900"}, {u"Repairs", u"300"}});
        // Set entered "1" as the ID; it is replaced here so the IDs run from 1 to 20.
        t.so990TSchA->GetSchItem(row, u"ID")->SetText(QString::number(row + 1));
        for (const char16_t* line : {u"OthInc", u"OthDeducs"}) {
            // Each activity gets two simple tables, other income and other deductions, each with
            // three items of 150.
            TCalcSchedule* simple = t.Getso990TSchASimple(row, QString::fromUtf16(line), true);
            for (int s = 0; s < 3; ++s)
                Set(simple, s, {{u"Description", u"Item"}, {u"Amount", u"150"}});
        }
        TCalcSchedule* rents = t.Getso990TSchARents(row);
        // Two rental rows per activity; each rental row r has its own nested table of other
        // expenses, reached by (activity, r).
        for (int r = 0; r < 2; ++r) {
            Set(rents, r, {{u"Address", u"1 Main St"}, {u"Rent1", u"6000"}, {u"Rent2", u"1000"}});
            Set(t.Getso990TSchARentsOther(row, r), 0, {{u"Description", u"Repairs"}, {u"Amount", u"400"}});
        }
        // One debt-financed property per activity, row 0; its nested tables (straight-line items,
        // deductions, acquisition debt, average basis) are all reached through debt row 0.
        TCalcSchedule* debt = t.Getso990TSchADebt(row);
        Set(debt, 0, {{u"Description", u"Parking lot"}, {u"Gross", u"12000"}});
        Set(t.Getso990TSchADebtSLZaz(row, 0), 0,
            {{u"Description", u"Paving"}, {u"Cost", u"40000"}, {u"Life", u"15"}, {u"BasisF", u"30000"},
             {u"BasisL", u"27333"}});
        Set(t.Getso990TSchADebtDeducs(row, 0), 0, {{u"Description", u"Insurance"}, {u"Amount", u"700"}});
        Set(t.Getso990TSchADebtAcqDebt(row, 0), 0, {{u"NumMo", u"12"}, {u"Mo1", u"20000"}, {u"Mo12", u"18000"}});
        Set(t.Getso990TSchADebtAvgBasis(row, 0), 0, {{u"CostF", u"40000"}, {u"CostL", u"40000"}});
        Set(t.Getso990TSchAInvInc(row), 0, {{u"Description", u"Interest"}, {u"Income", u"2500"}});
        Set(t.Getso990TSchAInvIncDeducs(row, 0), 0, {{u"Description", u"Fees"}, {u"Amount", u"100"}});
        Set(t.Getso990TSchAExploit(row), 0,
            {{u"Description", u"Exhibit"}, {u"Income", u"8000"}, {u"Deducs", u"3000"}, {u"Gross", u"1000"},
             {u"Expense", u"2000"}});
        Set(t.Getso990TSchAAdver(row), 0,
            {{u"Name", u"Quarterly"}, {u"Gross", u"15000"}, {u"Costs", u"9000"}, {u"RshipCosts", u"4000"},
             {u"Circulation", u"3000"}});
        Set(t.Getso990TSchAOfficer(row), 0,
            {{u"Name", u"Director"}, {u"Title", u"Manager"}, {u"Percent", u"25"}, {u"Compensation", u"20000"}});
    }
}

// Members N and T are built before the constructor body runs, so both exist when the forms are
// created and linked. The destructor body runs before the members are destroyed, so
// FreeFederalForms comes before N and T go away.
struct T990TBench {
    T990TBench()
    {
        CreateFederalForms();
        // The 990-T is linked to N's neighbours before any figures are entered.
        Connect990T(N.Neighbours);
        Fill990T(N, T);
        // One pass over the grids with no sender, so the first timed RecalcAll starts from
        // calculated tables.
        N.CalculateAllSchedules(nullptr);
    }
    ~T990TBench() { FreeFederalForms(); }
    TDmNClc N;
    TDm990T T;
};

// Only RecalcAll is timed; building and filling the return happen once, before the loop. Reading
// the total tax keeps the result in use.
void BM_RecalcAll_990T20Activities(benchmark::State& state)
{
    T990TBench bench;
    for (auto _ : state) {
        bench.N.RecalcAll();
        benchmark::DoNotOptimize(bench.T.ceT2TotTax->Text());
    }
    // Reports the number of activities, 20 as filled above.
    state.counters["activities"] = bench.T.so990TSchA->RowCount();
}
BENCHMARK(BM_RecalcAll_990T20Activities)->Unit(benchmark::kMillisecond);

// Each iteration repeats both steps, the grid pass with no sender and then RecalcAll, so this time
// includes the grid work that the benchmark above leaves out.
void BM_CalculateAllSchedulesAndRecalcAll_990T20Activities(benchmark::State& state)
{
    T990TBench bench;
    for (auto _ : state) {
        bench.N.CalculateAllSchedules(nullptr);
        bench.N.RecalcAll();
        benchmark::DoNotOptimize(bench.T.ceT2TotTax->Text());
    }
    state.counters["activities"] = bench.T.so990TSchA->RowCount();
}
BENCHMARK(BM_CalculateAllSchedulesAndRecalcAll_990T20Activities)->Unit(benchmark::kMillisecond);

}  // namespace
