// The sowing screen on the large farm with 2,000 seeds: the seed list of
// every seed, the screen's opening with every parcel of the campaign
// retained, and a save on all of them against a journal near its 32,767
// entries.
#include "LargeFarm.h"
#include "BenchmarkRun.h"
#include "FarmReset.h"
#include "RetainedParcels.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "panel/SelectionFiles.h"
#include "records/K7_EnrSemis.h"
#include "records/SowingSave.h"
#include "records/SowingSeeds.h"
#include "storage/CountFile.h"
#include "storage/SubPaths.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A quarter of the products are seeds.
const largefarm::LargeFarmSize FarmSize{.products = 8000};

// Built once per process: every benchmark works on the same farm.
std::vector<records::RetainedParcel> campaignParcels()
{
    static QTemporaryDir folder;
    static const bool built = largefarm::buildLargeFarm(folder.path(), FarmSize);
    Q_UNUSED(built);
    largefarm::useLargeFarm(folder.path(), FarmSize);
    return benchrun::retainedParcelsOfTheCampaign();
}

void SeedListOfEverySeed(benchmark::State &state)
{
    campaignParcels();
    std::size_t rows = 0;
    for (auto _ : state)
        rows = records::seedRows(QString(), true).size();
    state.counters["seeds"] = double(rows);
}

void OpenWithEveryParcelRetained(benchmark::State &state)
{
    QStringList keys;
    for (const records::RetainedParcel &p : campaignParcels())
        keys << p.islet + u'_' + p.parcel;
    panel::writeSelectionFile(keys);
    for (auto _ : state) {
        app::screens().show<records::K7_EnrSemis>();
        state.PauseTiming();
        app::screens().unload(records::K7_EnrSemis::Name);
        state.ResumeTiming();
    }
}

void SaveOnEveryParcel(benchmark::State &state)
{
    const std::vector<records::RetainedParcel> retained = campaignParcels();
    records::SowingWork work;
    benchrun::FarmReset farm;
    for (auto _ : state) {
        if (!farm.restore(state))
            break;
        state.PauseTiming();
        work = {};
        work.boxes.numbers[records::box::Surface] = u"5.00"_qs;
        work.pickSeed(1, *records::liveSeed(1), u""_qs, std::nullopt);
        work.boxes.times = {u"0"_qs, u"30"_qs, u""_qs, u""_qs};
        work.boxes.numbers[records::box::CostPerHa] = u"20.00"_qs;
        work.boxes.date = u"05/10/2026"_qs;
        state.ResumeTiming();
        const records::InterventionSaveOutcome outcome =
            records::saveSowing(app::state().CurrentCampaign, work, retained);
        if (outcome != records::InterventionSaveOutcome::Saved) {
            state.SkipWithError(qPrintable(records::sowingSaveMessage(outcome)));
            break;
        }
    }
    state.counters["parcels"] = double(retained.size());
}

} // namespace

BENCHMARK(SeedListOfEverySeed)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWithEveryParcelRetained)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveOnEveryParcel)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
