// Page 1 of the demo corporation's Form 1120, opened through the host as the
// preparer opens it: turning to the page (again, and made anew), and one
// entry's recalculation of the whole return with every bound control of the
// page shown again; the turn to a federal form's page of lists.

#include "bench/WidgetBenchMain.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ParvenForm.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One client for every benchmark: opening it is no part of what is measured.
TCorpPageBed& CorpBed()
{
    static std::unique_ptr<TCorpPageBed> bed;
    if (!bed) {
        bed = std::make_unique<TCorpPageBed>();
        AtBenchEnd([] { bed.reset(); });
    }
    return *bed;
}

void BM_Corp1120Page1Turn(benchmark::State& state)
{
    TCorpPageBed& bed = CorpBed();
    for (auto _ : state) {
        state.PauseTiming();
        bed.Turn(bed.Forms().InputGen);
        state.ResumeTiming();
        benchmark::DoNotOptimize(bed.Turn(bed.Forms().InputPg1));
    }
}
BENCHMARK(BM_Corp1120Page1Turn)->Unit(benchmark::kMillisecond);

// The first turn of a session: the page is made, laid out and bound.
void BM_Corp1120Page1MadeAndTurned(benchmark::State& state)
{
    TCorpPageBed& bed = CorpBed();
    for (auto _ : state) {
        state.PauseTiming();
        bed.Turn(bed.Forms().InputGen);
        bed.Demo.Api().ColdStoreForms();
        state.ResumeTiming();
        benchmark::DoNotOptimize(bed.Turn(bed.Forms().InputPg1));
    }
}
BENCHMARK(BM_Corp1120Page1MadeAndTurned)->Unit(benchmark::kMillisecond);

// A federal form's page of many lists (Form 3468: its list of forms and four
// statement lists), turned to: the lists shown again and the part of
// another year than the return's hidden.
void BM_CorpForm3468Turn(benchmark::State& state)
{
    TCorpPageBed& bed = CorpBed();
    for (auto _ : state) {
        state.PauseTiming();
        bed.Turn(bed.Forms().InputGen);
        state.ResumeTiming();
        benchmark::DoNotOptimize(bed.Turn(bed.Forms().Input3468));
    }
}
BENCHMARK(BM_CorpForm3468Turn)->Unit(benchmark::kMillisecond);

// An entry in line 7, gross royalties: the whole return recalculates and the
// page shows every result again.
void BM_Corp1120Page1EntryRecalcAndRefresh(benchmark::State& state)
{
    TCorpPageBed& bed = CorpBed();
    TPageForm* page = bed.Turn(bed.Forms().InputPg1);
    QWidget* edit = nullptr;
    for (IBoundControl* control : page->Binding().Controls())
        if (control->Calc() == DmCClc->cePg1GrossRoy)
            edit = control->Widget();
    if (!edit) {
        state.SkipWithError("page 1 shows no gross royalties");
        return;
    }
    qint64 amount = DmCClc->cePg1GrossRoy->AsAmount();
    for (auto _ : state) {
        DmCClc->cePg1GrossRoy->SetAmount(++amount);
        page->Binding().EntryChanged(edit);
    }
}
BENCHMARK(BM_Corp1120Page1EntryRecalcAndRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
