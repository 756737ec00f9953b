// The benchmarks' entry: the heap is set up as the game's own entry sets it up, so that the benchmarks time
// what the game does.
#include "platform/System.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    platform::configureHeap();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
