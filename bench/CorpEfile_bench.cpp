// The e-file of the demo corporation that files Schedule M-3 (CONTINEN),
// opened as the preparer opens it: every check of the return and of each
// section listed, and the XML of the whole return written, as the transmit
// command runs them once the preparer confirmed (no dialog shown). Then the
// same with 500 rows in the other-deductions statement.

#include "bench/WidgetBenchMain.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

TCorpPageBed& M3Bed()
{
    static std::unique_ptr<TCorpPageBed> bed;
    if (!bed) {
        bed = std::make_unique<TCorpPageBed>(u"CONTINEN"_s);
        // The sender's address is asked of a service while transmitting; the
        // benchmark measures the program, not the network.
        SetExternalIPAddressSource([] { return u"192.0.2.10"_s; });
        AtBenchEnd([] { bed.reset(); });
    }
    return *bed;
}

void GrowOtherDeductions(int rows)
{
    TCalcSchedule* table = DmCClc->soDEDOthDed;
    for (int row = table->RowCount(); row < rows; ++row) {
        table->AddRow();
        table->GetSchItem(row, u"Description")->SetText(u"Other deduction %1"_s.arg(row + 1));
        table->GetSchItem(row, u"Amount")->SetText(QString::number(100 + row));
    }
    DmCClc->RecalcAll();
}

void BM_CorpEfileChecksAndXml(benchmark::State& state)
{
    M3Bed();
    if (state.range(0) > 0)
        GrowOtherDeductions(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        T1120xmlReturn ret(u"Return"_s, DmCClc);
        ret.SetReturnYear(2023);
        ret.RegenList();
        ret.Errors().Clear();
        ret.GenerateErrorsAndWarnings();
        ret.CheckWrittenValues();
        const QByteArray xml = ret.GenXmlBytes();
        bytes = xml.size();
        benchmark::DoNotOptimize(xml.constData());
    }
    state.counters["xml_bytes"] = double(bytes);
}
BENCHMARK(BM_CorpEfileChecksAndXml)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
