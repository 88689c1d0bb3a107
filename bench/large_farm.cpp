// Building the synthetic large farm itself: every benchmark pays it once.
#include "BenchmarkRun.h"

#include "LargeFarm.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BuildLargeFarm(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir folder;
        if (!largefarm::buildLargeFarm(folder.path()))
            state.SkipWithError("a write failed");
    }
}

} // namespace

BENCHMARK(BuildLargeFarm)->Apply(benchrun::runs<1>)->Unit(benchmark::kMillisecond);
int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
