// The depreciation schedule of a 10,000-asset register in every book, from
// the print choice to a finished PDF: the schedule drawn into page images,
// its pages captioned into the print list, and every page written. The
// whole must stay under 3 seconds.

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/DmDCalc_fixture.h"
#include "modules/depreciation/module/retZaz.h"
#include "modules/depreciation/reports/clZazPrint.h"
#include "modules/depreciation/screens/UPrintZaz.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintSetup.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace {

void KeepEveryBook(TDmDClc& dm)
{
    FillLargeRegister(dm, 10000);
    for (TCalcElement* keep : {dm.ceKeepAMT, dm.ceKeepACE, dm.ceKeepInt, dm.ceKeepState, dm.ceKeepOther})
        keep->SetText(u"Y"_s);
}

void BM_ScheduleOf10000AssetsToPdf(benchmark::State& state)
{
    TZazScreenBed bed(KeepEveryBook);
    TZazReturn& ret = bed.Return();
    TReturn::HostPrintForm = [](TQoformInfo* page) { PrintForm(page); };
    QStringList groups;
    for (int g = 0; g < DmDClc->soAssetGroups->RowCount(); ++g)
        groups << DmDClc->soAssetGroups->GetSchItem(g, u"Description")->Text();
    int pages = 0;
    double rendered = 0;
    for (auto _ : state) {
        CreateDPrint();
        DPrint->SetPrintingGroup(pgGroup);
        DPrint->SetupGroups(QStringList{u"Depreciation Schedule"_s}, groups, u"FACBSO"_s);
        QElapsedTimer timer;
        timer.start();
        ret.UpdatePrintList();
        rendered = double(timer.elapsed());
        ret.SetCopies(1);
        TSaveAsPDF pdf(QDir::tempPath(), u"ZazScheduleBench"_s);
        {
            TPrintJob job(pdf.InitializeSaveAsPDF());
            ret.PrintAll(true);
            pages = job.PagesPrinted();
            job.End();
        }
        QFile::remove(pdf.Commit());
    }
    state.counters["pages"] = pages;
    state.counters["render_ms"] = rendered;
    TReturn::HostPrintForm = nullptr;
    FreeDPrint();
    TfiList::GetInstance().SetupPrinting(false);
    TfiList::GetInstance().MoveToPrintList();
}
BENCHMARK(BM_ScheduleOf10000AssetsToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same from the report page, as the preparer asks for it: every group
// and every book chosen, "Save as PDF".
void BM_ReportPageSavesTheScheduleOf10000AssetsAsPdf(benchmark::State& state)
{
    TZazScreenBed bed(KeepEveryBook);
    TReturn::HostPrintForm = [](TQoformInfo* page) { PrintForm(page); };
    TFmPrintZaz::OnSetupPrint = [](TPrintReturnSetup& setup) { setup.ShowProgress = false; };
    TFmPrintZaz page;
    page.PageFormActivate();
    page.lsGroup->selectAll();
    for (QCheckBox* book : page.cbBooks)
        book->setChecked(true);
    int pages = 0;
    for (auto _ : state) {
        const QString pdf = page.bbPDFClick();
        if (pdf.isEmpty()) {
            state.SkipWithError("no PDF was made");
            break;
        }
        pages = TfiList::GetInstance().PrintList().GetPrintListCount();
        QFile::remove(pdf);
    }
    state.counters["pages"] = pages;
    TFmPrintZaz::OnSetupPrint = nullptr;
    TReturn::HostPrintForm = nullptr;
    TfiList::GetInstance().SetupPrinting(false);
    TfiList::GetInstance().MoveToPrintList();
}
BENCHMARK(BM_ReportPageSavesTheScheduleOf10000AssetsAsPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
