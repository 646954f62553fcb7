// The demo trust's 990-T (its Schedule D, Schedule I and forms) printed
// whole: the e-file's list of the documents it sends, which the print list
// takes every form of, and the whole return saved as a PDF as the e-mail
// dialog saves it (QT_QPA_PLATFORM=offscreen).

#include "bench/ReturnPdf_bench.h"
#include "modules/exempt/efile/Xml990T.h"
#include "modules/exempt/print/PrintReturnBed_fixture.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

TPrintReturnBed& TrustBed()
{
    static std::unique_ptr<TPrintReturnBed> bed = [] {
        auto made = std::make_unique<TPrintReturnBed>(u"MILLWORK"_s);
        if (!made->Open())
            made.reset();
        return made;
    }();
    return *bed;
}

// What the print list asks of the e-file before it takes its forms.
void BM_TrustDocumentsSent(benchmark::State& state)
{
    TrustBed();
    qsizetype tags = 0;
    for (auto _ : state)
        tags = ExemptDocumentsSent(u"990T"_s).size();
    state.counters["documents"] = double(tags);
}
BENCHMARK(BM_TrustDocumentsSent)->Unit(benchmark::kMillisecond);

void BM_TrustReturnToPdf(benchmark::State& state)
{
    TrustBed();
    BenchWholeReturnToPdf(state);
}
BENCHMARK(BM_TrustReturnToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
