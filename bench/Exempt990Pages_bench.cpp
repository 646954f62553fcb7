// The largest input pages of the 990 over the demo food bank, opened through
// the host as the preparer opens them: Part IX (128 amounts bound to the
// functional-expense table, 50 rows in each of its other-expense and
// other-fee tables) and Part VII (its list of 50 people). Turning to the page
// (again, and made anew), the Form 4562 entered by hand made and turned to,
// and one entry's recalculation of the whole return with every bound control
// shown again. And the whole return of the demo food
// bank saved as a PDF, as the e-mail dialog saves it: the print list built,
// every page filled and drawn, the file written (QT_QPA_PLATFORM=offscreen).

#include "bench/ReturnPdf_bench.h"
#include "host/app/Return.h"
#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintSetup.h"
#include "host/fedforms/Access4562.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/MenuVelmo.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/pages/PageBed_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

void FillRows(TCalcSchedule* table, int rows)
{
    for (int row = table->RowCount(); row < rows; ++row) {
        table->EnsureRow(row);
        table->GetSchItem(row, u"Desc")->SetText(u"Expense %1"_s.arg(row + 1));
        table->GetSchItem(row, u"PrgSrv")->SetText(QString::number(700 + row));
        table->GetSchItem(row, u"Mgt")->SetText(u"80"_s);
        table->GetSchItem(row, u"FundRaise")->SetText(u"20"_s);
    }
}

// One client for every benchmark: opening it is no part of what is measured.
TPageBed& Bed()
{
    static std::unique_ptr<TPageBed> bed = [] {
        auto made = std::make_unique<TPageBed>();
        FillRows(DmNClc->soOthExp, 50);
        FillRows(DmNClc->soOthFees, 50);
        TCalcSchedule* people = DmNClc->soEmpComp;
        for (int row = people->RowCount(); row < 50; ++row) {
            people->EnsureRow(row);
            people->GetSchItem(row, u"TypeOfName")->SetText(u"Person's Name:"_s);
            people->GetSchItem(row, u"Name")->SetText(u"Board member %1"_s.arg(row + 1));
            people->GetSchItem(row, u"Title")->SetText(u"Director"_s);
            people->GetSchItem(row, u"Director")->SetText(u"Y"_s);
            people->GetSchItem(row, u"AvgHrs")->SetText(u"2"_s);
        }
        DmNClc->CalculateAllSchedules(nullptr);
        DmNClc->RecalcAll();
        return made;
    }();
    return *bed;
}

void BM_Part9PageTurn(benchmark::State& state)
{
    TPageBed& bed = Bed();
    for (auto _ : state) {
        state.PauseTiming();
        bed.Turn(bed.Forms().InputPart8);
        state.ResumeTiming();
        benchmark::DoNotOptimize(bed.Turn(bed.Forms().InputPart9));
    }
}
BENCHMARK(BM_Part9PageTurn)->Unit(benchmark::kMillisecond);

// The first turn of a session: the page is made, laid out and bound.
void BM_Part9PageMadeAndTurned(benchmark::State& state)
{
    TPageBed& bed = Bed();
    for (auto _ : state) {
        state.PauseTiming();
        bed.Turn(bed.Forms().InputPart8);
        bed.Demo.Api().ColdStoreForms();
        state.ResumeTiming();
        benchmark::DoNotOptimize(bed.Turn(bed.Forms().InputPart9));
    }
}
BENCHMARK(BM_Part9PageMadeAndTurned)->Unit(benchmark::kMillisecond);

// The Form 4562 a preparer fills in by hand, reached from Part IX line 22:
// its Part I figured from the entries, every row of Parts II to VI bound.
void BM_Form4562PageMadeAndTurned(benchmark::State& state)
{
    TPageBed& bed = Bed();
    dm4562->SetupInput4562(actReturn, 0);
    for (auto _ : state) {
        state.PauseTiming();
        bed.Turn(bed.Forms().InputPart9);
        bed.Demo.Api().ColdStoreForms();
        state.ResumeTiming();
        benchmark::DoNotOptimize(bed.Turn(bed.Forms().Input4562));
    }
}
BENCHMARK(BM_Form4562PageMadeAndTurned)->Unit(benchmark::kMillisecond);

void BM_Part7PageTurn50People(benchmark::State& state)
{
    TPageBed& bed = Bed();
    for (auto _ : state) {
        state.PauseTiming();
        bed.Turn(bed.Forms().InputPart6);
        state.ResumeTiming();
        benchmark::DoNotOptimize(bed.Turn(bed.Forms().InputPart7));
    }
}
BENCHMARK(BM_Part7PageTurn50People)->Unit(benchmark::kMillisecond);

// An entry in line 7, column (B): the return recalculates and the page shows
// every result again.
void BM_Part9EntryRecalcAndRefresh(benchmark::State& state)
{
    TPageBed& bed = Bed();
    TPageForm* page = bed.Turn(bed.Forms().InputPart9);
    auto* edit = page->findChild<QWidget*>(u"SEdit4"_s);
    ICalcElement* cell = DmNClc->soFuncExp->GetSchItem(1, u"OtherSalaries");
    qint64 amount = cell->AsAmount();
    for (auto _ : state) {
        cell->SetAmount(++amount);
        page->Binding().EntryChanged(edit);
    }
}
BENCHMARK(BM_Part9EntryRecalcAndRefresh)->Unit(benchmark::kMillisecond);

// The demo food bank's whole return into a PDF, with the 50 people and the
// 100 expense rows above: Part VII's continuation pages and a Schedule O of
// several pages come with it.
void BM_WholeReturnToPdf(benchmark::State& state)
{
    Bed();
    BenchWholeReturnToPdf(state);
}
BENCHMARK(BM_WholeReturnToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
