// The 990's recalculation runs after every entry on a page, so a large
// return (1,000 rows across its grids) must recalculate well inside 5 ms:
// RecalcAll alone (also filed as a 990-EZ), and the grid entry with no sender followed by RecalcAll
// as the return does after loading; and the same return with the schedules a
// large charity files (Schedule A's support tests, 1,000 contributors on
// Schedule B, 500 grants on Schedule I).

#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/Demo990_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/DemoSchedules_fixture.h"
#include "modules/exempt/schedules/Dm990SchBCalc.h"
#include "modules/exempt/schedules/Dm990SchGCalc.h"
#include "modules/exempt/schedules/Dm990SchICalc.h"
#include "modules/exempt/schedules/Dm990SchLCalc.h"
#include "modules/exempt/schedules/SchModules.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

struct TGridFill {
    TCalcSchedule* TDmNClc::*Table;
    int Rows;
    std::initializer_list<std::pair<const char16_t*, const char16_t*>> Values;
};

// The demo food bank grown to 1,000 grid rows, its figures spread so that
// every calculator has work: compensation with Schedule J lines, revenue
// split by column, sales of securities and other assets.
void FillLarge990(TDmNClc& n)
{
    Demo990::Fill(n);
    n.ceFYEnd->SetText(u"06/30/24"_s);
    n.csFuncExp->ClientInit(false);

    const TGridFill grids[] = {
        {&TDmNClc::soEmpComp, 250,
         {{u"Name", u"Employee"}, {u"Comp", u"104000"}, {u"PrgSrvComp", u"80000"}, {u"FundRsComp", u"4000"},
          {u"RelatedComp", u"2500"}, {u"OtherComp", u"9000"}, {u"BigBucks", u"Y"}}},
        {&TDmNClc::soContractor, 100, {{u"Name", u"Vendor"}, {u"Comp", u"101500"}}},
        {&TDmNClc::soPrgSrvRev, 100,
         {{u"Description", u"Fees"}, {u"Total", u"1200"}, {u"Rl", u"900"}, {u"Un", u"100"}}},
        {&TDmNClc::soMiscRev, 100, {{u"Description", u"Sales"}, {u"Total", u"300"}, {u"Un", u"300"}}},
        {&TDmNClc::soAssetSales, 150,
         {{u"AssetType", u"S"}, {u"Price", u"5200"}, {u"Cost", u"4100"}, {u"Exp", u"25"}, {u"IncomeType", u"E"}}},
        {&TDmNClc::soOthExp, 100,
         {{u"Desc", u"Supplies"}, {u"PrgSrv", u"700"}, {u"Mgt", u"80"}, {u"FundRaise", u"20"}}},
        {&TDmNClc::soOthFees, 50, {{u"Desc", u"Consulting"}, {u"PrgSrv", u"1500"}, {u"Mgt", u"500"}}},
        {&TDmNClc::sopsaExemptPurpose, 50,
         {{u"Description", u"Program"}, {u"Expense", u"40000"}, {u"Grants", u"1000"}, {u"Revenue", u"600"}}},
        {&TDmNClc::soGrantAlloc, 50, {{u"Name", u"Pantry"}, {u"Amount", u"2500"}, {u"NonCash", u"Y"}}},
        {&TDmNClc::soOthPrgSrv, 20, {{u"Desc", u"Outreach"}, {u"Grants", u"100"}, {u"Exp", u"3000"}}},
        {&TDmNClc::soOthAss, 10, {{u"Description", u"Deposit"}, {u"Amount", u"650"}}},
        {&TDmNClc::soOthLiab, 10, {{u"Description", u"Accrual"}, {u"Amount", u"1840"}}},
        {&TDmNClc::soOthChanges, 5, {{u"Description", u"Adjustment"}, {u"Amount", u"10"}}},
        {&TDmNClc::soEZOthRevenue, 5, {{u"Description", u"Other"}, {u"Amount", u"20"}}},
    };
    for (const TGridFill& grid : grids) {
        TCalcSchedule* table = n.*grid.Table;
        for (int row = table->RowCount(); row < grid.Rows; ++row) {
            table->EnsureRow(row);
            for (const auto& [column, value] : grid.Values)
                table->GetSchItem(row, QStringView(column))->SetText(QString::fromUtf16(value));
        }
    }
    for (int row = 0; row < n.soEmpComp->RowCount(); ++row) {
        TCalcSchedule* schJ = n.soEmpComp->GetEmbSch(row, 0);
        schJ->EnsureRow(0);
        schJ->GetSchItem(0, u"BonusOrg")->SetText(u"3000"_s);
        schJ->GetSchItem(0, u"DeferCompOrg")->SetText(u"2000"_s);
    }
}

int GridRows(const TDmNClc& n)
{
    int rows = 0;
    for (TCalcSchedule* table : {n.soEmpComp, n.soContractor, n.soPrgSrvRev, n.soMiscRev, n.soAssetSales, n.soOthExp,
                                 n.soOthFees, n.sopsaExemptPurpose, n.soGrantAlloc, n.soOthPrgSrv, n.soOthAss,
                                 n.soOthLiab, n.soOthChanges, n.soEZOthRevenue})
        rows += table->RowCount();
    return rows;
}

void BM_RecalcAll_Large990(benchmark::State& state)
{
    TDmNClc n;
    FillLarge990(n);
    n.CalculateAllSchedules(nullptr);
    for (auto _ : state) {
        n.RecalcAll();
        benchmark::DoNotOptimize(n.cervTotal->Text());
    }
    state.counters["grid_rows"] = GridRows(n);
}
BENCHMARK(BM_RecalcAll_Large990)->Unit(benchmark::kMillisecond);

// The same return filed as a 990-EZ: the short form's lines are drawn from
// the 990's revenue, statement of expenses and balance sheet at each pass.
void BM_RecalcAll_Large990AsEZ(benchmark::State& state)
{
    TDmNClc n;
    FillLarge990(n);
    n.ceFile990EZ->SetBoolean(true);
    n.CalculateAllSchedules(nullptr);
    for (auto _ : state) {
        n.RecalcAll();
        benchmark::DoNotOptimize(n.ccPg1ExcessDeficit->Text());
    }
    state.counters["grid_rows"] = GridRows(n);
}
BENCHMARK(BM_RecalcAll_Large990AsEZ)->Unit(benchmark::kMillisecond);

void BM_CalculateAllSchedulesAndRecalcAll_Large990(benchmark::State& state)
{
    TDmNClc n;
    FillLarge990(n);
    for (auto _ : state) {
        n.CalculateAllSchedules(nullptr);
        n.RecalcAll();
        benchmark::DoNotOptimize(n.cervTotal->Text());
    }
    state.counters["grid_rows"] = GridRows(n);
}
BENCHMARK(BM_CalculateAllSchedulesAndRecalcAll_Large990)->Unit(benchmark::kMillisecond);

// Copies of a table's first row down to `rows` rows.
void Grow(TCalcSchedule* table, int rows)
{
    for (int row = table->RowCount(); row < rows; ++row) {
        table->EnsureRow(row);
        for (int column = 0; column < table->Def().Count(); ++column)
            if (ICalcElement* cell = table->GetSchItem(row, column))
                if (const ICalcElement* first = table->GetSchItem(0, column))
                    cell->SetText(first->Text());
    }
}

void BM_RecalcAll_Large990WithSchedules(benchmark::State& state)
{
    CreateScheduleModules();
    {
        TDmNClc n;
        ConnectScheduleModules(n);
        FillLarge990(n);
        FillDemoSchedules();
        Grow(Dm990SchB->soSchBDonors, 1000);
        Grow(Dm990SchI->soSchIGrants, 500);
        Grow(Dm990SchG->soSchGEvents, 200);
        Grow(Dm990SchL->soSchLBusTransIntPrsn, 100);
        n.CalculateAllSchedules(nullptr);
        for (auto _ : state) {
            n.CalculateAllSchedules(nullptr);
            n.RecalcAll();
            benchmark::DoNotOptimize(n.cervTotal->Text());
        }
        state.counters["grid_rows"] = GridRows(n) + Dm990SchB->soSchBDonors->RowCount() +
                                      Dm990SchI->soSchIGrants->RowCount() + Dm990SchG->soSchGEvents->RowCount() +
                                      Dm990SchL->soSchLBusTransIntPrsn->RowCount();
    }
    FreeScheduleModules();
}
BENCHMARK(BM_RecalcAll_Large990WithSchedules)->Unit(benchmark::kMillisecond);

}  // namespace
