// Form 1118 of the demo museum's 990-T (a corporation), opened through the
// host as the preparer opens it: every category of income with 25 Schedule A
// rows, each with five currency conversion lines and its Schedule I row. The
// module's whole calculation, the page recalculation a Form 1118 page runs
// after an entry (the module, then the whole 990), and the turn to the list
// page and to the Schedule A page.

#include "bench/WidgetBenchMain.h"
#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/foreign/common/Bed1118_fixture.h"
#include "modules/foreign/common/U1118Frame.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRowsPer1118 = 25;

void Fill1118s()
{
    QStringList corps;
    for (int i = 0; i < kRowsPer1118; ++i)
        corps << Bed1118::AddCorporation(u"Subsidiary %1"_s.arg(i + 1), i % 2 ? u"NO"_s : u"CA"_s);
    const QStringList lines = Dm1118->GetAllSchBFormsAndLines();
    const QStringList categories = {u"951A"_s, u"FB"_s, u"PAS"_s, u"GEN"_s, u"901j"_s,
                                    u"RBT 951A"_s, u"RBT FB"_s, u"RBT PAS"_s, u"RBT GEN"_s};
    for (const QString& category : categories) {
        const int form = Bed1118::Add1118(category, Dm1118->NeedsCatCountry(category) ? u"CU"_s : QString());
        Dm1118->so1118->GetSchItem(form, u"IncomeFromReturn")->SetText(u"5000000"_s);
        TCalcSchedule* rows = Dm1118->Getso1118SchAandSchB(form);
        TCalcSchedule* schI = Dm1118->GetsoSchI(form);
        for (const QString& corp : corps) {
            const int row = Bed1118::AddSchARow(form, corp);
            rows->GetSchItem(row, u"Dividends")->SetText(u"120000"_s);
            rows->GetSchItem(row, u"Interest")->SetText(u"30000"_s);
            rows->GetSchItem(row, u"SalesExp")->SetText(u"8000"_s);
            TCalcSchedule* conversion = Dm1118->GetsoSchBCurrConv(form, row);
            for (int c = 0; c < 5; ++c) {
                const int line = conversion->AddRow();
                conversion->GetSchItem(line, u"FormAndLine")->SetText(lines.value(c));
                conversion->GetSchItem(line, u"FrgnCurrAmt")->SetText(u"25000"_s);
                conversion->GetSchItem(line, u"ConversionRate")->SetText(u"10.7565"_s);
            }
            const int oil = schI->AddRow();
            schI->GetSchItem(oil, u"CorpID")->SetText(corp);
            schI->GetSchItem(oil, u"ExtractionInc")->SetText(u"9000"_s);
            schI->GetSchItem(oil, u"PaidOrAccrued")->SetText(u"2500"_s);
        }
    }
    Dm1118->so1118->SetCurrent(3);
}

T990T1118Bed& Bed()
{
    static T990T1118Bed* bed = [] {
        auto* made = new T990T1118Bed;
        Fill1118s();
        F1118::RecalculateReturn();
        AtBenchEnd([made] { delete made; });
        return made;
    }();
    return *bed;
}

void BM_1118CalculateAllSchedules(benchmark::State& state)
{
    Bed();
    for (auto _ : state)
        Dm1118->CalculateAllSchedules(nullptr);
    state.counters["rows"] = 9 * kRowsPer1118;
}
BENCHMARK(BM_1118CalculateAllSchedules)->Unit(benchmark::kMillisecond);

// What a Form 1118 page runs after each entry: the module, then the 990.
void BM_1118PageRecalculation(benchmark::State& state)
{
    Bed();
    for (auto _ : state)
        F1118::RecalculateReturn();
}
BENCHMARK(BM_1118PageRecalculation)->Unit(benchmark::kMillisecond);

void BM_1118ListPageTurn(benchmark::State& state)
{
    T990T1118Bed& bed = Bed();
    for (auto _ : state) {
        state.PauseTiming();
        bed.TurnTo(&TDm1118::Input1118SchG);
        state.ResumeTiming();
        benchmark::DoNotOptimize(bed.TurnToList());
    }
}
BENCHMARK(BM_1118ListPageTurn)->Unit(benchmark::kMillisecond);

void BM_1118SchedulePageTurn(benchmark::State& state)
{
    T990T1118Bed& bed = Bed();
    for (auto _ : state) {
        state.PauseTiming();
        bed.TurnToList();
        state.ResumeTiming();
        benchmark::DoNotOptimize(bed.TurnTo(&TDm1118::Input1118SchA));
    }
}
BENCHMARK(BM_1118SchedulePageTurn)->Unit(benchmark::kMillisecond);

}  // namespace
