// The main of the benchmarks that make widgets or print: a QApplication
// first (the offscreen platform unless a display is chosen), then Google
// Benchmark with the command line.

#include "bench/WidgetBenchMain.h"

#include "host/runtime/forms/TestApplication_fixture.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<std::function<void()>>& Undos()
{
    static std::vector<std::function<void()>> undos;
    return undos;
}

}  // namespace

void AtBenchEnd(std::function<void()> undo) { Undos().push_back(std::move(undo)); }

int main(int argc, char** argv)
{
    TestApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto it = Undos().rbegin(); it != Undos().rend(); ++it)
        (*it)();
    Undos().clear();
    return 0;
}
