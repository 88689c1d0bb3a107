// Building the synthetic large farm itself: every benchmark pays it once.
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

BENCHMARK(BuildLargeFarm)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
