// One entry in the asset dialog over a register of 10,000 assets in one
// group: a cost typed into the regular book recomputes that asset in every
// kept book and the Section 179 used and still available that the dialog
// shows, which counts every asset of the group. The preparer waits for this
// after each field; the aim is under 50 ms. Every key asks whether the
// record changed, for the Cancel-record button.

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"
#include "modules/depreciation/screens/ZazScreens.h"
#include "modules/depreciation/screens/dgAsset.h"

#include <benchmark/benchmark.h>

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

void TenThousandAssets(TDmDClc& dm)
{
    TZazScreenBed::SmallRegister(dm);
    TCalcSchedule& assets = *dm.soAssetGroups->GetEmbSch(0, 0);
    for (int n = 0; n < 10000; ++n) {
        const int a = assets.AddRow();
        assets.GetSchItem(a, u"AssetID")->SetText(QString::number(100 + n));
        assets.GetSchItem(a, u"Description")->SetText(u"Shelf %1"_s.arg(n));
        assets.GetSchItem(a, u"DateAcq")->SetText(n % 3 ? u"04/01/24"_s : u"04/01/21"_s);
        assets.GetSchItem(a, u"AssetType")->SetText(u"P"_s);
        TCalcSchedule& books = *assets.GetEmbSch(a, 0);
        const int b = books.AddRow();
        books.GetSchItem(b, u"Book")->SetText(u"F"_s);
        books.GetSchItem(b, u"Cost")->SetText(QString::number(1000 + n));
        books.GetSchItem(b, u"Method")->SetText(u"M"_s);
        books.GetSchItem(b, u"Life")->SetText(u"7"_s);
        if (n % 10 == 0)
            books.GetSchItem(b, u"Sec179")->SetText(u"500"_s);
    }
}

void BM_AssetDialogCostEntry(benchmark::State& state)
{
    TZazScreenBed bed(TenThousandAssets);
    bed.Dm().soAssetGroups->SetCurrent(0);
    TZazDialogParam param;
    param.recnum = 1;
    QString shown;
    TQoDialog::SetExecHook([&](TQoDialog* dialog) {
        auto& d = *static_cast<TFmDgAsset*>(dialog);
        qint64 cost = 5000;
        for (auto _ : state) {
            d.edCost[0]->Calc()->SetText(QString::number(++cost));
            d.Binding().Recalculate(d.edCost[0]);
        }
        shown = d.lbAvailable->text();
        d.CancelClick();
    });
    ShowZazDialog(u"TFmDgAsset"_s, param);
    TQoDialog::SetExecHook({});
    state.SetLabel("available " + shown.toStdString());
}
BENCHMARK(BM_AssetDialogCostEntry)->Unit(benchmark::kMillisecond)->Iterations(20);

// What each key in the dialog asks to set its Cancel-record button: whether
// anything changed since the record was shown, over the whole register
// (argument 0) or over the asset on screen (1), as the dialog asks it. Nothing
// has changed, so every remembered value is compared.
void BM_AssetDialogCancelRecordTest(benchmark::State& state)
{
    TZazScreenBed bed(TenThousandAssets);
    bed.Dm().soAssetGroups->SetCurrent(0);
    TZazDialogParam param;
    param.recnum = 1;
    bool modified = false;
    TQoDialog::SetExecHook([&](TQoDialog* dialog) {
        auto& d = *static_cast<TFmDgAsset*>(dialog);
        const TCalcRow& row = *bed.Dm().soAssetGroups->GetEmbSch(0, 0)->Row(1);
        for (auto _ : state)
            modified = state.range(0) == 0 ? d.Modified() : d.RowModified(row);
        d.CancelClick();
    });
    ShowZazDialog(u"TFmDgAsset"_s, param);
    TQoDialog::SetExecHook({});
    state.SetLabel(modified ? "modified" : "not modified");
}
BENCHMARK(BM_AssetDialogCancelRecordTest)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
