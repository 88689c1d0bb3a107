// The journal index on the large farm: opening it with every parcel of the
// current campaign retained, the list built over a journal near its 32,767
// entries, from the show until the events settle.
#include "BenchmarkRun.h"
#include "ScreenBench.h"

#include "app/ScreenRegistry.h"

#include <benchmark/benchmark.h>

namespace {

void OpenWithEveryParcelRetained(benchmark::State &state)
{
    screenbench::freshFarm();
    screenbench::retainEveryParcel();
    for (auto _ : state) {
        screenbench::timeAction(state, [] { app::screens().show(u"K7_ConsJournal"); });
        // The closing writes the same selection back.
        app::screens().unload(u"K7_ConsJournal");
        screenbench::settle();
    }
}

} // namespace

BENCHMARK(OpenWithEveryParcelRetained)->UseManualTime()->Apply(benchrun::runs<1, 11>)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
