// Opening a 990 client whose archive holds a depreciation bridge, the 990
// first has the depreciation module refresh that bridge from the register
// (LoadAndRecalc("FedStart")): the register and the bridge read out of the
// archive, every book recomputed, the Form 4562 figures written into the
// bridge, and both stored back. The preparer watches the progress window the
// whole time, so this is the wait that grows with the register. Then the 990
// reads the bridge back and puts the figures on the 990-T's page 1.

#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/Return.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/DmDCalc_fixture.h"
#include "modules/depreciation/module/ZazClient_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

#include "BuildPaths.h"

using namespace Qt::StringLiterals;

namespace {

// A food bank's client folder: its permanent file, and an archive holding a
// register of `assets` plain assets spread over the return's `forms` Forms
// 4562 and a bridge with those forms, as the depreciation module left them
// when the forms were set up. The module is loaded by the host from the
// build's lib folder, as the program loads it.
class TFedStartClient : public TZazClientBed {
public:
    TFedStartClient(int assets, int forms)
    {
        // The build's module, never one an environment points elsewhere.
        qputenv("PARVEN_MODULE_DIR", QByteArrayLiteral(PARVEN_SKARBO_DIR));
        WriteRegister(assets, forms);
        WriteBridge(forms);
    }

    void RestoreArchive(const QByteArray& bytes)
    {
        QFile file(Archive());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            throw Exception(u"cannot restore "_s + Archive());
    }

    // The host's depreciation module, loaded and its data module made; null
    // (with the reason) when it is not the build's.
    TReturn* Return(QString& why)
    {
        TPackage* pack = Bed.Api().GetPack(prDepreciation);
        if (!pack || !pack->Installed()) {
            why = u"the depreciation module is not installed"_s;
            return nullptr;
        }
        if (QFileInfo(pack->LibraryPath()).absolutePath() !=
            QFileInfo(QStringLiteral(PARVEN_SKARBO_DIR)).absoluteFilePath()) {
            why = u"the host found another depreciation module: "_s + pack->LibraryPath();
            return nullptr;
        }
        TReturn* ret = pack->GetRet();
        if (!ret) {
            why = u"the depreciation module gave no return object"_s;
            return nullptr;
        }
        ret->GetLoaded();
        return ret;
    }

private:
    void WriteRegister(int assets, int forms)
    {
        StoreRegister([assets, forms](TDmDClc& d) {
            FillLargeRegister(d, assets);
            // Round robin over the forms, so each form totals its share.
            int n = 0;
            for (int g = 0; g < d.soAssetGroups->RowCount(); ++g) {
                TCalcSchedule& table = *d.soAssetGroups->GetEmbSch(g, 0);
                for (int a = 0; a < table.RowCount(); ++a, ++n) {
                    table.GetSchItem(a, u"Sch4562")->SetText(u"990T"_s);
                    table.GetSchItem(a, u"Index4562")->SetText(QString::number(n % forms));
                }
            }
        });
    }

    void WriteBridge(int forms)
    {
        Tdm4562& fed = *dm4562;
        fed.ClearBridge();
        fed.SetClient(u'E', 2024, 2024);
        for (int f = 0; f < forms; ++f) {
            const int e = fed.so4562RetBridge->AddRow();
            fed.so4562RetBridge->GetSchItem(e, u"Description")
                ->SetText(u"Unrelated business "_s + QString::number(f + 1));
        }
        fed.SetBridgeFile(BridgeFile());
        fed.dfBridge->MarkModified();
        fed.SaveBridge(false);
        fed.ClearBridge();
    }

};

// The refresh saves only what it changed, and a second refresh of the same
// register changes nothing. So before each run the archive is put back as
// the set-up wrote it, figures never computed: every run computes and writes
// every book and the bridge, and stores both, and the archive is the same
// size at the start of each run.
void BM_FedStart(benchmark::State& state)
{
    const int assets = int(state.range(0));
    TFedStartClient client(assets, 1);
    QString why;
    TReturn* ret = client.Return(why);
    if (!ret) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    const QByteArray stored = client.ArchiveBytes();
    const QString dataEntry = QFileInfo(client.ClientFile).fileName() + u"24D"_s;
    const QString bridgeEntry = QFileInfo(client.ClientFile).fileName() + u"24B"_s;
    const QByteArray storedRegister = client.Entry(dataEntry);
    const QByteArray storedBridge = client.Entry(bridgeEntry);
    qint64 largest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        client.RestoreArchive(stored);
        state.ResumeTiming();
        ret->LoadAndRecalc(u"FedStart"_s);
        state.PauseTiming();
        largest = std::max(largest, QFileInfo(client.Archive()).size());
        state.ResumeTiming();
    }
    if (!client.Messages().isEmpty()) {
        state.SkipWithError(client.Messages().toStdString().c_str());
        return;
    }
    if (client.Entry(dataEntry) == storedRegister || client.Entry(bridgeEntry) == storedBridge) {
        state.SkipWithError("the refresh did not store the register and the bridge");
        return;
    }
    TCalcSchedule& bridge = *dm4562->so4562RetBridge;
    if (bridge.RowCount() != 1 || bridge.GetSchItem(0, u"TotalZaz")->AsAmount() <= 0) {
        state.SkipWithError("the bridge holds no depreciation from the register");
        return;
    }
    if (QFileInfo::exists(client.BridgeFile())) {
        state.SkipWithError("the loose bridge outlived the save");
        return;
    }
    state.counters["assets"] = assets;
    state.counters["archive_kB"] = double(largest) / 1024;
    state.SetItemsProcessed(state.iterations() * assets);
}
BENCHMARK(BM_FedStart)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The 990's side once the bridge is fresh: the bridge read back out of the
// archive, every Form 4562 of it recomputed, and page 1 of the 990-T with the
// 990's depreciation from them. The bridge is the one the module wrote for a
// register of 1,000 assets spread over the forms.
void BM_990ReadsTheBridge(benchmark::State& state)
{
    const int forms = int(state.range(0));
    TFedStartClient client(1000, forms);
    QString why;
    TReturn* ret = client.Return(why);
    if (!ret) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    ret->LoadAndRecalc(u"FedStart"_s);
    if (!client.Messages().isEmpty()) {
        state.SkipWithError(client.Messages().toStdString().c_str());
        return;
    }
    TDmNClc n;
    TDm990T ubit;
    Tdm4562& fed = *dm4562;
    fed.SetBridgeFile(client.BridgeFile());
    for (auto _ : state) {
        fed.LoadBridge();
        fed.CalculateAll4562s();
        ubit.Calc4562ForPage1990T();
    }
    if (fed.so4562RetBridge->RowCount() != forms || ubit.ceT1DeprecClc->AsAmount() <= 0 ||
        n.ccDeprClc->Text().isEmpty()) {
        state.SkipWithError("the bridge did not reach page 1");
        return;
    }
    state.counters["forms"] = forms;
    state.counters["summary_rows"] = fed.so4562Summary->RowCount();
}
BENCHMARK(BM_990ReadsTheBridge)
    ->Arg(1)
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
