// The demo corporation's whole return saved as a PDF, as the e-mail dialog
// saves it: the print list built (the whole return recalculated first),
// every page filled and drawn, Form 1120's page 1 on the IRS's own 2024
// form, and the file written (QT_QPA_PLATFORM=offscreen). The file's size
// is the counter "KiB".

#include "host/app/Return.h"
#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintSetup.h"
#include "modules/corp/module/MenuRastin.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <QAction>
#include <QFileInfo>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

TCorpPageBed& CorpPrintBed()
{
    static std::unique_ptr<TCorpPageBed> bed = std::make_unique<TCorpPageBed>();
    return *bed;
}

void BM_CorpReturnToPdf(benchmark::State& state)
{
    CorpPrintBed();
    TReturn::HostPrintForm = [](TQoformInfo* page) { PrintForm(page); };
    QAction* email = FmMenuRastin()->mnEMail;
    email->setProperty("Tag", 0);
    QString path;
    for (auto _ : state) {
        path = FmMenuRastin()->SetupAndPrint(email, paSaveAsPDF);
        if (path.isEmpty())
            state.SkipWithError("no PDF was written");
    }
    TReturn::HostPrintForm = nullptr;
    if (!path.isEmpty()) {
        // The IRS's own words are in the file: page 1 is on its form.
        QProcess text;
        text.start(u"pdftotext"_s, {path, u"-"_s});
        if (!text.waitForFinished(60000) || !text.readAllStandardOutput().contains("U.S. Corporation Income Tax Return"))
            state.SkipWithError("the PDF has no Form 1120 page");
    }
    state.counters["KiB"] = double(QFileInfo(path).size()) / 1024.0;
}
BENCHMARK(BM_CorpReturnToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
