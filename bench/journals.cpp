// The journals on the large farm, every parcel retained: the journal of one
// type with its totals, and the general journal with its results.
#include "BenchmarkRun.h"

#include "LargeFarm.h"

#include "app/ProcessState.h"
#include "platform/GridModel.h"
#include "reports/GeneralJournal.h"
#include "reports/OperationJournal.h"

#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Times two journal builds over one shared selection of parcel keys. The keys are computed from
// the farm's default size, not read back from its crop plan. The function that returns them also
// builds the farm, so both benchmarks call it before they read the current campaign. Farm and keys
// are made once per process.
const QStringList &everyParcel()
{
    static QTemporaryDir folder;
    static const bool built = largefarm::buildLargeFarm(folder.path());
    (void)built;
    static const QStringList keys = [] {
        QStringList all;
        const largefarm::LargeFarmSize size;
        // Ten parcels go to an islet: index 0 gives 001_001, index 9 gives 001_010 and index 10
        // gives 002_001.
        for (int i = 0; i < size.parcels; ++i)
            all << QStringLiteral("%1_%2").arg(i / 10 + 1, 3, 10, QChar(u'0')).arg(i % 10 + 1, 3, 10, QChar(u'0'));
        return all;
    }();
    return keys;
}

void InterventionsJournal(benchmark::State &state)
{
    const QStringList &selection = everyParcel();
    // Declared outside the loop, so later iterations build into grids that are already filled.
    platform::GridModel journal, totals;
    for (auto _ : state)
        reports::BuildJournal(reports::JournalType::Interventions, app::state().CurrentCampaign,
                              selection, journal, totals);
    // One row is left out of the count: a grid of 101 rows reports 100.
    state.counters["rows"] = journal.Rows() - 1;
}

void GeneralJournalWithResults(benchmark::State &state)
{
    const QStringList &selection = everyParcel();
    platform::GridModel journal, recap, tot, harvests, result;
    for (auto _ : state)
        reports::BuildGeneralJournal(app::state().CurrentCampaign, selection, journal,
                                     {recap, tot, harvests, result});
    state.counters["rows"] = journal.Rows() - 1;
}

} // namespace

BENCHMARK(InterventionsJournal)->Unit(benchmark::kMillisecond);
BENCHMARK(GeneralJournalWithResults)->Unit(benchmark::kMillisecond);
int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
