// The depreciation engine's hot path: every recalculation of the register
// loads each asset and recomputes it in every book kept. The whole register
// with its totals must stay well inside a quarter of a second for 10,000
// assets, so the per-asset work here is the larger part of that budget.

#include "modules/depreciation/engine/ZazData_fixture.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/clZazCalc.h"
#include "modules/depreciation/engine/clZazTotals.h"

#include "host/fedforms/Dm4562calc.h"

#include "host/runtime/calc/CalcSchedule.h"

#include <benchmark/benchmark.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct TMethodAsset {
    const char16_t* Method;
    const char16_t* Life;
    const char16_t* Type;
    const char16_t* Acquired;
};

// One asset of each method letter, placed in service where that method applies.
constexpr std::array<TMethodAsset, 10> kMethods = {{
    {u"M", u"7", u"P", u"06/15/21"},
    {u"2", u"15", u"P", u"03/10/19"},
    {u"3", u"39", u"R", u"01/20/15"},
    {u"A", u"19", u"R", u"03/10/86"},
    {u"O", u"45", u"R", u"06/01/85"},
    {u"D", u"20", u"P", u"07/01/78"},
    {u"5", u"25", u"P", u"02/01/79"},
    {u"B", u"30", u"R", u"05/01/80"},
    {u"S", u"40", u"R", u"09/01/75"},
    {u"N", u"5", u"P", u"06/15/21"},
}};

void KeepEveryBook(TZazTestBed& bed)
{
    for (const char16_t* keep : {u"ceKeepAMT", u"ceKeepACE", u"ceKeepInt", u"ceKeepState", u"ceKeepOther"})
        bed.Dm.Set(QStringView(keep), u"Y"_s);
    bed.Dm.Set(u"ceUseTaxTables", u"Y"_s);
}

int AddAsset(TZazTestBed& bed, int g, const TMethodAsset& m, int id)
{
    std::vector<TColumnValues> books;
    for (const QString& letter : Book) {
        const bool acrs = m.Method[0] == u'A' || m.Method[0] == u'O';
        books.push_back({{u"Book"_s, letter},
                         {u"Method"_s, QString::fromUtf16(letter == u"B" && !acrs ? u"S" : m.Method)},
                         {u"Life"_s, QString::fromUtf16(m.Life)},
                         {u"Cost"_s, QString::number(10000 + id % 9000 * 7)},
                         {u"Salvage"_s, m.Method[0] == u'S' ? u"500"_s : QString()}});
    }
    return bed.Dm.AddAsset(g,
                           {{u"AssetID"_s, QString::number(id)},
                            {u"Description"_s, u"Asset "_s + QString::number(id)},
                            {u"DateAcq"_s, QString::fromUtf16(m.Acquired)},
                            {u"AssetType"_s, QString::fromUtf16(m.Type)},
                            {u"MidQtr"_s, id % 5 == 0 ? u"Y"_s : u"N"_s}},
                           books);
}

void RecalcRegister(TZazTestBed& bed, benchmark::State& state)
{
    TCurrentAsset asset(bed.Ctx);
    const TCalcSchedule& groups = *bed.Dm.soAssetGroups;
    int assets = 0;
    for (int g = 0; g < groups.RowCount(); ++g) {
        const int count = groups.Row(g)->Nested(0)->RowCount();
        for (int a = 0; a < count; ++a, ++assets)
            RecalcAssetBooks(bed.Ctx, g, a, {acCurrent, acNext, acDiags});
    }
    benchmark::DoNotOptimize(assets);
    (void)state;
}

void BM_OneAssetOfEachMethodEveryBook(benchmark::State& state)
{
    const TMethodAsset& m = kMethods[size_t(state.range(0))];
    TZazTestBed bed(2024);
    KeepEveryBook(bed);
    const int g = bed.Dm.AddGroup();
    AddAsset(bed, g, m, 1);
    bed.Init();
    TCurrentAsset asset(bed.Ctx);
    for (auto _ : state) {
        RecalcAssetBooks(bed.Ctx, g, 0, {acCurrent, acNext, acDiags});
        RecalcAssetZaz(bed.Ctx, {acPrior});  // as the asset dialog asks after a change
    }
    state.SetLabel(QString::fromUtf16(m.Method).toStdString());
}
BENCHMARK(BM_OneAssetOfEachMethodEveryBook)->DenseRange(0, int(kMethods.size()) - 1);

// 10,000 assets in 20 groups, of every method, every book kept. Steady state:
// the figures are already stored, so a recalculation only compares them.
void BM_Register10000EveryBook(benchmark::State& state)
{
    TZazTestBed bed(2024);
    KeepEveryBook(bed);
    for (int g = 0; g < 20; ++g) {
        bed.Dm.AddGroup();
        for (int a = 0; a < 500; ++a) {
            const int id = g * 500 + a;
            // Mostly MACRS, as registers are; the older methods for older assets.
            const size_t kind = id % 20 < 14 ? size_t(id % 3) : size_t(3 + id % 7);
            AddAsset(bed, g, kMethods[kind], id);
        }
    }
    bed.Init();
    RecalcRegister(bed, state);
    for (auto _ : state)
        RecalcRegister(bed, state);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Register10000EveryBook)->Unit(benchmark::kMillisecond);

// The same register the first time it is computed: every book row written.
void BM_Register10000EveryBookWritten(benchmark::State& state)
{
    TZazTestBed bed(2024);
    KeepEveryBook(bed);
    for (int g = 0; g < 20; ++g) {
        bed.Dm.AddGroup();
        for (int a = 0; a < 500; ++a) {
            const int id = g * 500 + a;
            const size_t kind = id % 20 < 14 ? size_t(id % 3) : size_t(3 + id % 7);
            AddAsset(bed, g, kMethods[kind], id);
        }
    }
    bed.Init();
    const QStringList results = {u"ZazClc"_s, u"Zaz0"_s, u"Accum"_s};
    for (auto _ : state) {
        state.PauseTiming();
        for (int g = 0; g < 20; ++g)
            for (int a = 0; a < 500; ++a)
                bed.Dm.soAssetGroups->GetEmbSch(g, 0)->GetEmbSch(a, 0)->ClearColumns(results);
        state.ResumeTiming();
        RecalcRegister(bed, state);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Register10000EveryBookWritten)->Unit(benchmark::kMillisecond);

// 10,000 assets in 20 groups, every book kept; one asset in ten is a
// current-year acquisition electing Section 179.
void AddRegisterWithCurrentYear(TZazTestBed& bed)
{
    KeepEveryBook(bed);
    for (int g = 0; g < 20; ++g) {
        bed.Dm.AddGroup();
        for (int a = 0; a < 500; ++a) {
            const int id = g * 500 + a;
            const size_t kind = id % 20 < 14 ? size_t(id % 3) : size_t(3 + id % 7);
            TMethodAsset m = kMethods[kind];
            const bool current = id % 10 == 0 && kind < 3;
            if (current)
                m.Acquired = id % 40 == 0 ? u"11/15/24" : u"04/15/24";
            const int n = AddAsset(bed, g, m, id);
            if (current)
                bed.Dm.soAssetGroups->GetEmbSch(g, 0)->GetEmbSch(n, 0)->GetSchItem(0, u"Sec179")->SetText(u"1000"_s);
        }
    }
}

// The same register as the book totals run it after an entry: the 40 %
// mid-quarter test over the register, then every asset's mid-quarter flag,
// every book kept recomputed (only changed rows written), and the Section
// 179, zone, Section 199A and MACRS totals of Form 4562 and of each group.
// One asset in ten is a current-year acquisition electing Section 179.
void BM_Register10000EveryBookWithTotals(benchmark::State& state)
{
    TZazTestBed bed(2024);
    AddRegisterWithCurrentYear(bed);
    bed.Ctx.Host.ClientType = u'S';  // an S corporation also totals the Section 199A basis
    bed.Init();
    Tdm4562 fed;
    fed.SetClient(u'S', 2024, 2024);
    TclcZaz totals(bed.Ctx, fed);
    totals.CalcSections = {clcAll, clcCurrSec179};
    totals.UserPrompt = ccpIfChanged;
    totals.CalcTotals();
    for (auto _ : state)
        totals.CalcTotals();
    benchmark::DoNotOptimize(fed.ceBrdgSec179CostClc->Text());
    state.counters["assets"] = totals.TotalRecordCount;
    state.counters["written"] = totals.BooksWritten;
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Register10000EveryBookWithTotals)->Unit(benchmark::kMillisecond);

// The grid page's rows of a group in the regular book: the asset's columns
// and the book's, by name, as the page fills them.
void FillGrid(TZazTestBed& bed, int g)
{
    TCalcSchedule& grid = *bed.Dm.soAssetGrid;
    TCalcSchedule& assets = *bed.Dm.soAssetGroups->GetEmbSch(g, 0);
    while (grid.RowCount() > 0)
        grid.DeleteRecord(grid.RowCount() - 1);
    for (int a = 0; a < assets.RowCount(); ++a) {
        const int r = grid.AddRow();
        TCalcSchedule& books = *assets.GetEmbSch(a, 0);
        for (TCalcSchedule* source : {&assets, &books}) {
            const int row = source == &assets ? a : 0;
            const std::vector<TCalcColumn*>& columns = source->Def().Columns();
            for (int c = 0; c < int(columns.size()); ++c) {
                const int target = grid.Def().IndexOf(columns[size_t(c)]->Name());
                const QString& text = source->Row(row)->Cell(c).Text();
                if (target >= 0 && !text.isEmpty())
                    grid.Row(r)->Cell(target).SetText(text);
            }
        }
    }
}

// One asset's entry in the 10,000-asset register of the totals benchmark: its
// cost changes, it is recomputed in every kept book with what Section 179 it
// may take, and the grid's totals of its group are computed again.
void BM_OneAssetEntryIn10000(benchmark::State& state)
{
    TZazTestBed bed(2024);
    AddRegisterWithCurrentYear(bed);
    bed.Dm.Set(u"ceScreenBook", u"F"_s);
    bed.Init();
    const int g = 7;
    const int n = 230;  // a 15-year asset placed in service this year, with Section 179
    bed.Dm.soAssetGroups->SetCurrent(g);
    FillGrid(bed, g);
    TclcZazAsset dialog(bed.Ctx, bed.Dm.soAssetGroups->GetEmbSch(g, 0));
    TclcZazGrid grid(bed.Ctx);
    TCurrentAsset asset(bed.Ctx);
    dialog.CalcSec179OtherGroups();
    TCalcSchedule& books = *bed.Dm.soAssetGroups->GetEmbSch(g, 0)->GetEmbSch(n, 0);
    qint64 cost = 20000;
    for (auto _ : state) {
        cost = cost == 20000 ? 21000 : 20000;
        for (int b = 0; b < books.RowCount(); ++b)
            books.GetSchItem(b, u"Cost")->SetText(QString::number(cost));
        asset->LoadRecord(g, n);
        dialog.CalcRecord(g, n);
        dialog.CalcAvailableSec179(n);
        grid.CalcTotals();
    }
    benchmark::DoNotOptimize(grid.TotZaz());
}
BENCHMARK(BM_OneAssetEntryIn10000)->Unit(benchmark::kMillisecond);

}  // namespace
