// The handheld's general history on the large farm: a line per journal entry
// (30,000, near the 32,767 the journal numbers allow), built whole in memory.
#include "BenchmarkRun.h"

#include "LargeFarm.h"

#include "exchange/HandheldHistoryFiles.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void JournalHistory(benchmark::State &state)
{
    static QTemporaryDir folder;
    static const bool built = largefarm::buildLargeFarm(folder.path());
    if (!built) {
        state.SkipWithError("the large farm could not be written");
        return;
    }
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = exchange::journalHistory().bytes.size();
    state.counters["bytes"] = double(bytes);
}

} // namespace

BENCHMARK(JournalHistory)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
