// The PDF of a whole return: a 40-page print list of 20 form pages (each
// with its print event filling the print slots) and a 20-page statement,
// from the rebuild of the print list to the last page in the PDF file.

#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintReturn_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFormPages = 20;
constexpr int kStatementRows = 1060;  // about 53 rows a statement page

void BM_ReturnToPdf40Pages(benchmark::State& state)
{
    TestApplication();
    RegisterFixturePages();
    {
        TDmCommon common;
        TDmRetFixture dm;
        dm.ceOrgName->SetText(u"Acme Community Foundation"_s);
        dm.ceEIN->SetText(u"12-3456789"_s);
        dm.ceTotal->SetText(u"1234567"_s);
        dm.ceAnswer->SetText(u"Y"_s);
        dm.ceStatus->SetText(u"B"_s);
        dm.FillExpenses(kStatementRows);
        TFixtureReturn ret(dm);
        std::vector<std::unique_ptr<TQoformInfo>> pages;
        for (int i = 2; i <= kFormPages; ++i) {
            auto page = std::make_unique<TQoformInfo>();
            page->Kind = pkForm;
            page->Description = u"FIX - Page "_s + QString::number(i);
            page->PageForm = u"TFmFixPage1"_s;
            page->OnPrint = [&dm](TQoformInfo* sender) { PrintFixPage1(sender, dm); };
            ret.More.push_back(page.get());
            pages.push_back(std::move(page));
        }
        QTemporaryDir dir;
        const QString file = dir.filePath(u"return.pdf"_s);
        int printed = 0;
        for (auto _ : state) {
            ret.UpdatePrintList();
            QPdfWriter pdf(file);
            pdf.setResolution(300);
            TPrintJob job(pdf);
            TfiList::GetInstance().PrintList().PrintAll(true);
            job.End();
            printed = job.PagesPrinted();
        }
        if (printed != 2 * kFormPages)
            state.SkipWithError("the return did not print 40 pages");
        state.counters["pages"] = printed;
        state.counters["pages/s"] = benchmark::Counter(printed, benchmark::Counter::kIsIterationInvariantRate);
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    }
    UnRegisterFixturePages();
}
BENCHMARK(BM_ReturnToPdf40Pages)->Unit(benchmark::kMillisecond);

}  // namespace
