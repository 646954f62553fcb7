// Turning to an input page: a page of 300 bound controls declared as data is
// made, laid out, bound to its elements and turned to (PageTurn raising
// Recalculate), as the host does when the preparer opens it; and the refresh
// of every control after an entry.

#include "host/runtime/calc/DataModule.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/forms/TestApplication_fixture.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

constexpr int kBoundControls = 300;

// A record of plain elements, one per control.
class TDmBenchPage final : public TControlledDataModule {
public:
    TDmBenchPage() : TControlledDataModule(u"DmBenchPage"_s)
    {
        using namespace CalcDef;
        std::vector<TCalcDef> fields;
        for (int i = 0; i < kBoundControls; ++i)
            fields.push_back(El(u"ce%1"_s.arg(i)));
        CalcLayer->Build({File(u"dfBench"_s, &dfBench, {Simple(u"BENCHPAGE$"_s, u"ioBench"_s, nullptr, fields)})});
        for (int i = 0; i < kBoundControls; ++i)
            CalcLayer->Element(u"ce%1"_s.arg(i))->SetText(i % 10 == 6 ? u"Y"_s : QString::number(i * 37));
    }
    TCalcFile* dfBench = nullptr;
};

// The mix of an ordinary input page: mostly edits (text, amounts, masked
// numbers, dates), Yes/No pairs, check boxes, combo boxes and a state list.
TPageDef BenchPageDef()
{
    std::vector<TSectionDef> sections;
    std::vector<TRowDef> rows;
    int made = 0;
    for (int i = 0; made < kBoundControls; ++i) {
        const QString path = u"DmBenchPage.ce%1"_s.arg(i);
        const QString name = u"ctl%1"_s.arg(i);
        const QString label = u"Line %1 of the form:"_s.arg(i + 1);
        switch (i % 10) {
        case 0:
        case 1:
            rows.push_back(Row(label, {Edit(name, path).Length(36)}));
            break;
        case 2:
        case 3:
            rows.push_back(Row(label, {Amount(name, path).Detail(name + u"sb"_s)}));
            break;
        case 4:
            rows.push_back(Row(label, {Edit(name, path).Mask(u"99-9999999"_s)}));
            break;
        case 5:
            rows.push_back(Row(label, {Date(name, path)}));
            break;
        case 6:
            rows.push_back(Row(label, YesNo(name + u"Y"_s, name + u"N"_s, path)));
            ++made;
            break;
        case 7:
            rows.push_back(Row({Check(name, path, label).Checked(u"X"_s)}));
            break;
        case 8:
            rows.push_back(Row(label, {Combo(name, path, {u"Yes\tY"_s, u"No\tN"_s, u"Blank\t"_s}).Mapped()}));
            break;
        case 9:
            rows.push_back(Row(label, {StateCombo(name, path)}));
            break;
        }
        ++made;
        if (rows.size() == 15) {
            sections.push_back(Section(u"Part %1"_s.arg(sections.size() + 1), std::move(rows)));
            rows.clear();
        }
    }
    if (!rows.empty())
        sections.push_back(Section(u"Part %1"_s.arg(sections.size() + 1), std::move(rows)));
    return Page(u"Benchmark page"_s, std::move(sections));
}

class TBenchPage final : public TPageForm {
public:
    explicit TBenchPage(const TPageDef& def) { BuildPage(this, def); }
    void Recalculate(QObject*) override { ++Recalculations; }
    int Recalculations = 0;
};

struct TBenchHost {
    TBenchHost()
    {
        TestApplication();
        Pages.resize(1000, 1200);
        Pages.show();
        descriptor.Description = u"Benchmark page"_s;
    }
    TDmBenchPage Dm;
    TQoPageFormControl Pages;
    TQoformInfo descriptor;
    const TPageDef Def = BenchPageDef();

    // Made by the host's page turn: created, put in its sheet and shown
    // (polished and laid out), bound, turned to.
    TBenchPage* Turn()
    {
        auto* page = new TBenchPage(Def);
        Pages.SetActivePage(Pages.AddPage(&descriptor, page, false));
        page->show();
        page->SetupCalcLayer();
        page->PageTurn(page);
        return page;
    }
};

void BM_PageTurn300Controls(benchmark::State& state)
{
    TBenchHost host;
    for (auto _ : state) {
        TBenchPage* page = host.Turn();
        benchmark::DoNotOptimize(page);
        state.PauseTiming();
        if (page->Binding().Controls().size() != size_t(kBoundControls) || page->Recalculations != 1)
            state.SkipWithError("the page is not the page measured");
        host.Pages.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PageTurn300Controls)->Unit(benchmark::kMillisecond);

// The same, until the page is drawn on the screen.
void BM_PageTurn300ControlsDrawn(benchmark::State& state)
{
    TBenchHost host;
    for (auto _ : state) {
        TBenchPage* page = host.Turn();
        page->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        host.Pages.Clear();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PageTurn300ControlsDrawn)->Unit(benchmark::kMillisecond);

// After every entry the form recalculates and every bound control shows its
// element again.
void BM_EntryRefresh300Controls(benchmark::State& state)
{
    TBenchHost host;
    TBenchPage* page = host.Turn();
    QWidget* control = page->findChild<QWidget*>(u"ctl0"_s);
    for (auto _ : state)
        page->Binding().EntryChanged(control);
    host.Pages.Clear();
}
BENCHMARK(BM_EntryRefresh300Controls)->Unit(benchmark::kMicrosecond);

}  // namespace
