// The record screens on the large farm (interventions, harvests, charges):
// opening each with every parcel of the campaign retained, what the
// harvest's save click reads of its screen, and a save on all of them
// against a journal near its 32,767 entries. The panel's own load and
// parcel list are in bench_panel.
#include "LargeFarm.h"
#include "BenchmarkRun.h"
#include "FarmReset.h"
#include "RetainedParcels.h"
#include "ScreenBench.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "platform/ScriptedDialogs.h"
#include "records/ChargeEntry.h"
#include "records/EntrySave.h"
#include "records/HarvestSave.h"
#include "records/InterventionSave.h"
#include "panel/SelectionFiles.h"
#include "records/K7_EnrDivers.h"
#include "records/K7_EnrInter.h"
#include "records/K7_EnrRecolte.h"
#include "storage/CountFile.h"
#include "storage/SubPaths.h"

#include <QTemporaryDir>

#include <functional>

#include <benchmark/benchmark.h>

namespace {

// Built once per process: every benchmark works on the same farm.
QString farmFolder()
{
    static QTemporaryDir folder;
    static const bool built = largefarm::buildLargeFarm(folder.path());
    Q_UNUSED(built);
    return folder.path();
}

std::vector<records::RetainedParcel> campaignParcels()
{
    largefarm::useLargeFarm(farmFolder());
    return benchrun::retainedParcelsOfTheCampaign();
}

template <typename Screen>
void OpenWithEveryParcelRetained(benchmark::State &state)
{
    campaignParcels();
    screenbench::retainEveryParcel();
    // A catalogue the farm lacks is said in a message: answered at once.
    platform::ScopedScriptedDialogs dialogs;
    for (auto _ : state) {
        app::screens().show<Screen>();
        state.PauseTiming();
        app::screens().unload(Screen::Name);
        state.ResumeTiming();
    }
}

// What a click on the harvest's save picture reads of the screen, twice,
// to tell a further click on the entry it recorded: every box and grid cell,
// every parcel of the campaign retained.
void HarvestEntryStateWithEveryParcelRetained(benchmark::State &state)
{
    campaignParcels();
    screenbench::retainEveryParcel();
    platform::ScopedScriptedDialogs dialogs;
    auto *screen = app::screens().show<records::K7_EnrRecolte>();
    for (auto _ : state)
        benchmark::DoNotOptimize(records::parts::entryState(screen));
    app::screens().unload(records::K7_EnrRecolte::Name);
}

// Times `save` on every parcel, the farm put back before each run so that
// the journal stays below its limit; `prepare` resets the entry.
void timeSave(benchmark::State &state, const std::function<void()> &prepare,
              const std::function<records::InterventionSaveOutcome(
                  const std::vector<records::RetainedParcel> &)> &save)
{
    const std::vector<records::RetainedParcel> retained = campaignParcels();
    const qint32 entries = storage::readCount(storage::subpath::JournalCounter);
    benchrun::FarmReset farm;
    for (auto _ : state) {
        if (!farm.restore(state))
            break;
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        const records::InterventionSaveOutcome outcome = save(retained);
        if (outcome != records::InterventionSaveOutcome::Saved) {
            state.SkipWithError(qPrintable(records::saveMessage(outcome)));
            break;
        }
    }
    state.counters["parcels"] = double(retained.size());
    state.counters["journal"] = double(entries);
}

void SaveInterventionOnEveryParcel(benchmark::State &state)
{
    records::InterventionInput input;
    input.campaign = app::state().CurrentCampaign;
    input.date = u"05/10/2026"_qs;
    input.family = u"Semis"_qs;
    records::InterventionWork work;
    timeSave(
        state,
        [&] {
            work.boxes = {u"Semoir"_qs, u"JD 6120"_qs, {u"0"_qs, u"30"_qs, u""_qs, u""_qs},
                          {u"40.00"_qs, u"20.00"_qs, u""_qs, u"5.00"_qs, u""_qs, u""_qs}};
        },
        [&](const auto &retained) { return records::saveIntervention(input, work, retained); });
}

void SaveHarvestOnEveryParcel(benchmark::State &state)
{
    records::HarvestInput input;
    input.campaign = app::state().CurrentCampaign;
    input.date = u"20/07/2026"_qs;
    input.crop = u"Blé"_qs;
    records::HarvestWork work;
    timeSave(
        state,
        [&] {
            work = {};
            work.equipment.boxes.title = u"Moissonneuse"_qs;
            work.equipment.boxes.times = {u"1"_qs, u"30"_qs, u""_qs, u""_qs};
            work.number(records::box::Surface) = u"5.00"_qs;
            work.number(records::harvest::MainPerHa) = u"80"_qs;
            work.unitPrices = {u"15"_qs, u"3"_qs};
            work.takeComplement({u"1"_qs, u"Prime"_qs, u""_qs, u"2.00"_qs, u""_qs});
        },
        [&](const auto &retained) { return records::saveHarvest(input, work, retained); });
}

void SaveChargeOnEveryParcel(benchmark::State &state)
{
    records::InterventionInput input;
    input.campaign = app::state().CurrentCampaign;
    input.date = u"01/10/2026"_qs;
    input.family = u"Assurances"_qs;
    records::InterventionWork work;
    timeSave(
        state,
        [&] {
            work.boxes = {};
            work.boxes.title = u"Grêle"_qs;
            work.boxes.numbers[records::box::CostPerHa] = u"12.00"_qs;
            work.boxes.numbers[records::box::Surface] = u"5.00"_qs;
        },
        [&](const auto &retained) { return records::saveCharge(input, work, retained); });
}

} // namespace

BENCHMARK_TEMPLATE(OpenWithEveryParcelRetained, records::K7_EnrInter)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(OpenWithEveryParcelRetained, records::K7_EnrRecolte)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(OpenWithEveryParcelRetained, records::K7_EnrDivers)->Unit(benchmark::kMillisecond);
BENCHMARK(HarvestEntryStateWithEveryParcelRetained)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveInterventionOnEveryParcel)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveHarvestOnEveryParcel)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveChargeOnEveryParcel)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
