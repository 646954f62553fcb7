// The main of the benchmarks that make widgets or print: a QApplication
// first (the offscreen platform unless a display is chosen), then Google
// Benchmark with the command line.

#include "host/runtime/forms/TestApplication_fixture.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    TestApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
