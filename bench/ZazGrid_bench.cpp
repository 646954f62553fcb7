// The asset grid page over a register of 10,000 assets in one group: opening
// it (the fill of the working table, the grid calculator's totals and the
// grid's first paint) must stay under 200 ms, and scrolling a screenful must
// stay well inside a frame.

#include "modules/depreciation/screens/UZazGrid.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "modules/depreciation/engine/DmDCalc.h"

#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

void LargeRegister(TDmDClc& dm)
{
    dm.ceLastAssetID->SetText(u"10000"_s);
    TCalcSchedule& groups = *dm.soAssetGroups;
    const int g = groups.AddRow();
    groups.GetSchItem(g, u"Description"_s)->SetText(u"Equipment"_s);
    TCalcSchedule& assets = *groups.GetEmbSch(g, 0);
    for (int i = 0; i < 10000; ++i) {
        const int a = assets.AddRow();
        assets.GetSchItem(a, u"AssetID"_s)->SetText(QString::number(i + 1));
        assets.GetSchItem(a, u"Description"_s)->SetText(u"Asset %1"_s.arg(i + 1));
        assets.GetSchItem(a, u"DateAcq"_s)->SetText(u"%1/15/%2"_s.arg(i % 12 + 1, 2, 10, QChar(u'0')).arg(15 + i % 10));
        assets.GetSchItem(a, u"AssetType"_s)->SetText(u"P"_s);
        TCalcSchedule& books = *assets.GetEmbSch(a, 0);
        const int b = books.AddRow();
        books.GetSchItem(b, u"Book"_s)->SetText(u"F"_s);
        books.GetSchItem(b, u"Cost"_s)->SetText(QString::number(1000 + i % 5000));
        books.GetSchItem(b, u"Method"_s)->SetText(u"M"_s);
        books.GetSchItem(b, u"Life"_s)->SetText(u"7"_s);
    }
}

struct TBench {
    TZazScreenBed Bed{LargeRegister};
    std::unique_ptr<TFmZazGrid> Page = std::make_unique<TFmZazGrid>();
    TBench()
    {
        Page->resize(1200, 800);
        Page->show();
        Page->PageFormActivate();
    }
};

TBench& Bench()
{
    static TBench bench;
    return bench;
}

void BM_OpenGrid(benchmark::State& state)
{
    TFmZazGrid& page = *Bench().Page;
    for (auto _ : state) {
        page.UpdateGridGroup(false);
        page.Grid->viewport()->repaint();
    }
    state.counters["rows"] = page.Grid->RowCount();
}
BENCHMARK(BM_OpenGrid)->Unit(benchmark::kMillisecond);

void BM_ScrollGrid(benchmark::State& state)
{
    TFmZazGrid& page = *Bench().Page;
    QScrollBar* bar = page.Grid->verticalScrollBar();
    int value = 0;
    for (auto _ : state) {
        value = (value + bar->pageStep()) % std::max(1, bar->maximum());
        bar->setValue(value);
        page.Grid->viewport()->repaint();
    }
}
BENCHMARK(BM_ScrollGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
