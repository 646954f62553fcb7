// The e-file hot path: writing a return's XML through the helpers, every
// value put into its IRS type and escaped, and packing it into a submission.
// A full 990 with its schedules runs to a few thousand elements.

#include "host/webservice/SampleReturn_fixture.h"
#include "host/webservice/WsXmlSubmission.h"

#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <benchmark/benchmark.h>

namespace {

// Lines of the sample form that make a return of 5,000 elements.
constexpr int kLines = 482;

int CountElements(const QByteArray& xml)
{
    int count = 0;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            ++count;
    return count;
}

void BM_EfileXml5000Elements(benchmark::State& state)
{
    QByteArray xml;
    for (auto _ : state) {
        TSampleReturn ret({}, kLines);
        xml = ret.GenXmlBytes();
        benchmark::DoNotOptimize(xml.data());
    }
    state.counters["elements"] = CountElements(xml);
    state.counters["bytes"] = double(xml.size());
    state.counters["elements/s"] =
        benchmark::Counter(double(CountElements(xml)) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EfileXml5000Elements)->Unit(benchmark::kMillisecond);

void BM_SubmissionPackage5000Elements(benchmark::State& state)
{
    QTemporaryDir dir;
    TSampleReturn ret({}, kLines);
    ret.SetFileName(dir.filePath(QStringLiteral("return.xml")));
    const QString file = ret.GenFile(QStringLiteral("xml"));
    for (auto _ : state) {
        TxmlMEFSubmission submission(QStringLiteral("IRSSubmissionManifest"), nullptr);
        submission.SetReturnXmlFile(file);
        submission.SetOutbox(dir.path());
        submission.CreateSubmissionFile();
        benchmark::DoNotOptimize(submission.PackageBytes().data());
    }
}
BENCHMARK(BM_SubmissionPackage5000Elements)->Unit(benchmark::kMillisecond);

}  // namespace
