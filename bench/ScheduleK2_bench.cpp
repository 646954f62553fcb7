// Schedules K-2 and K-3 of the demo partnership, opened through the host as
// the preparer opens it: the demo K-2 with 400 gross income rows, 200
// deduction rows and 100 taxes, each by country and category, and ten
// partners. The K-2 module's whole calculation (what every K-2 page runs
// after an entry) and the turns to the income page, whose lists hold every
// row, and to the assets grid; the K-3 module's calculation of every
// partner's shares (what every K-3 page runs at its turn and after an
// override) and the turn to a partner's K-3 income page; the printed return
// (the K-2 and every partner's K-3): its print list made, and every page of
// it drawn into a PDF.

#include "bench/WidgetBenchMain.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintList.h"
#include "modules/foreign/common/BedK2_fixture.h"
#include "modules/passthru/RetPassThru.h"

#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kIncomeRows = 400;
constexpr int kDeductionRows = 200;
constexpr int kTaxRows = 100;
constexpr int kPartners = 10;

void FillK2Rows()
{
    BedK2::FillDemoK2();
    const QStringList countries = {u"CA"_s, u"MX"_s, u"GM"_s, u"UK"_s, u"FR"_s, u"JA"_s, u"NO"_s, u"BR"_s};
    const QStringList categories = {u"GEN"_s, u"PAS"_s};
    const auto add = [](TCalcSchedule* table, TCalcElement* counter,
                        std::initializer_list<std::pair<const char16_t*, QString>> cells) {
        const int row = table->AddRow();
        table->GetSchItem(row, u"ID")->SetText(DmSchK2->NextID(counter));
        table->GetSchItem(row, u"Form")->SetText(u"User"_s);
        for (const auto& [column, text] : cells)
            table->GetSchItem(row, column)->SetText(text);
    };
    for (int i = 0; i < kIncomeRows; ++i)
        add(DmSchK2->soK2Income, DmSchK2->ceK2IncomeID,
            {{u"LineID", TTransferToK2::GetLineID(QString::number(1 + i % 15))},
             {u"CodeCountryOrNA", countries.at(i % countries.size())},
             {u"Category", categories.at(i % 2)},
             {u"Ovr", QString::number(1000 + 37 * i)}});
    for (int i = 0; i < kDeductionRows; ++i)
        add(DmSchK2->soK2Deduc, DmSchK2->ceK2DeducID,
            {{u"LineID", TTransferK2Deducs::K2Ded_LineID.at(i % 24 == 7 ? 6 : i % 24)},
             {u"Category", categories.at(i % 2)},
             {u"Ovr", QString::number(500 + 11 * i)}});
    for (int i = 0; i < kTaxRows; ++i)
        add(DmSchK2->soK2Taxes, DmSchK2->ceK2TaxesID,
            {{u"Country", countries.at(i % countries.size())},
             {u"TaxType", TDmSchK2::TaxTypeCodes().at(i % TDmSchK2::TaxTypeCodes().size())},
             {u"Category", categories.at(i % 2)},
             {u"FrgnSrc", QString::number(200 + 7 * i)}});
}

TK2Bed& Bed()
{
    static TK2Bed* bed = [] {
        auto* made = new TK2Bed;
        FillK2Rows();
        DmSchK2->CalculateAllSchedules(nullptr);
        for (int i = 0; i < kPartners; ++i)
            DmSchK3->AddShareholder(u"Partner %1"_s.arg(i + 1), QString(), u"10"_s);
        DmSchK3->CalculateAllSchedules(nullptr);
        DmSchK3->SetCurrentSHID(DmSchK3->soK3Shareholders->GetSchItem(0, u"SHID")->Text());
        AtBenchEnd([made] { delete made; });
        return made;
    }();
    return *bed;
}

void BM_K2CalculateAllSchedules(benchmark::State& state)
{
    Bed();
    for (auto _ : state)
        DmSchK2->CalculateAllSchedules(nullptr);
    state.counters["rows"] = kIncomeRows + kDeductionRows + kTaxRows;
}
BENCHMARK(BM_K2CalculateAllSchedules)->Unit(benchmark::kMillisecond);

void BM_K2IncomePageTurn(benchmark::State& state)
{
    TK2Bed& bed = Bed();
    for (auto _ : state) {
        state.PauseTiming();
        bed.TurnTo(&TDmSchK2::InputK2Categories);
        state.ResumeTiming();
        benchmark::DoNotOptimize(bed.TurnTo(&TDmSchK2::InputK2Income));
    }
}
BENCHMARK(BM_K2IncomePageTurn)->Unit(benchmark::kMillisecond);

void BM_K2AssetsPageTurn(benchmark::State& state)
{
    TK2Bed& bed = Bed();
    for (auto _ : state) {
        state.PauseTiming();
        bed.TurnTo(&TDmSchK2::InputK2Categories);
        state.ResumeTiming();
        benchmark::DoNotOptimize(bed.TurnTo(&TDmSchK2::InputK2Assets));
    }
}
BENCHMARK(BM_K2AssetsPageTurn)->Unit(benchmark::kMillisecond);

void BM_K3CalculateAllSchedules(benchmark::State& state)
{
    Bed();
    for (auto _ : state)
        DmSchK3->CalculateAllSchedules(nullptr);
    state.counters["partners"] = kPartners;
}
BENCHMARK(BM_K3CalculateAllSchedules)->Unit(benchmark::kMillisecond);

void BM_K3IncomePageTurn(benchmark::State& state)
{
    TK2Bed& bed = Bed();
    for (auto _ : state) {
        state.PauseTiming();
        bed.TurnTo(&TDmSchK2::InputK2Categories);
        state.ResumeTiming();
        benchmark::DoNotOptimize(bed.TurnTo(&TDmSchK3::InputK3Income));
    }
}
BENCHMARK(BM_K3IncomePageTurn)->Unit(benchmark::kMillisecond);

void BM_PassThruPrintList(benchmark::State& state)
{
    TK2Bed& bed = Bed();
    for (auto _ : state)
        bed.Return().UpdatePrintList();
    state.counters["pages"] = TfiList::GetInstance().PrintList().GetPrintListCount();
}
BENCHMARK(BM_PassThruPrintList)->Unit(benchmark::kMillisecond);

void BM_PassThruReturnPdf(benchmark::State& state)
{
    TK2Bed& bed = Bed();
    bed.Return().UpdatePrintList();
    TPrintList& list = TfiList::GetInstance().PrintList();
    QTemporaryDir folder;
    int pages = 0;
    for (auto _ : state) {
        QPdfWriter pdf(folder.filePath(u"return.pdf"_s));
        TPrintJob job(pdf);
        for (int i = 0; i < list.GetPrintListCount(); ++i)
            job.PrintForm(list.GetfiPrintForm(i));
        job.End();
        pages = job.PagesPrinted();
        if (!job.NotPrinted().isEmpty())
            state.SkipWithError("a page was not printed");
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PassThruReturnPdf)->Unit(benchmark::kMillisecond);

}  // namespace
