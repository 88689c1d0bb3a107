// The intervention screen on the large farm: opening it with every parcel of
// the campaign retained, and a save on all of them against a journal near its
// 32,767 entries. The panel's own load and parcel list are in bench_panel.
#include "LargeFarm.h"
#include "OffscreenBenchmark.h"
#include "ScreenBench.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "basic/FormatPicture.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "records/InterventionSave.h"
#include "panel/SelectionFiles.h"
#include "records/K7_EnrInter.h"
#include "storage/CountFile.h"
#include "storage/SubPaths.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Built once per process: every benchmark works on the same farm.
QString farmFolder()
{
    // Static, so the folder outlives the benchmarks and is removed when the process ends.
    static QTemporaryDir folder;
    static const bool built = largefarm::buildLargeFarm(folder.path());
    Q_UNUSED(built);
    return folder.path();
}

// Puts the farm in use at each call, not just the first, and does so before the current campaign
// and its crop plan are read.
std::vector<cropplan::CropPlanSlot> campaignParcels()
{
    largefarm::useLargeFarm(farmFolder());
    return cropplan::liveRecords(app::state().CurrentCampaign);
}

void OpenWithEveryParcelRetained(benchmark::State &state)
{
    // The list is dropped: the call is there to put the farm in use before the parcels are
    // retained.
    campaignParcels();
    screenbench::retainEveryParcel();
    for (auto _ : state) {
        app::screens().show<records::K7_EnrInter>();
        // The unload stays out of the timing, and it has to happen before the next iteration so
        // that the show opens the screen again.
        state.PauseTiming();
        app::screens().unload(records::K7_EnrInter::Name);
        state.ResumeTiming();
    }
}

void SaveOnEveryParcel(benchmark::State &state)
{
    using R = cropplan::CropPlanParcelRecord;
    std::vector<records::RetainedParcel> retained;
    // The numbers become three-digit text, so islet 7 is passed as 007. The list returned by the
    // call lives until the loop ends, which keeps the references into it valid.
    for (const cropplan::CropPlanSlot &p : campaignParcels())
        retained.push_back({basic::formatNumber(p.record.get(R::IsletNo), u"000"),
                            basic::formatNumber(p.record.get(R::ParcelNo), u"000"),
                            p.record.get(R::ParcelName).trimmed(), p.record.get(R::CropName).trimmed(),
                            QString(), p.record.get(R::CultivatedArea).trimmed()});
    records::InterventionInput input;
    input.campaign = app::state().CurrentCampaign;
    input.date = u"05/10/2026"_qs;
    input.family = u"Semis"_qs;
    records::InterventionWork work;
    // Both counts are noted before the first save and put back ahead of each iteration, so that a
    // save always starts from the same journal length instead of one that moves towards the limit
    // with the number of iterations.
    const qint32 interventions = storage::readCount(subpath::InterventionCounter);
    const qint32 entries = storage::readCount(subpath::JournalCounter);
    for (auto _ : state) {
        state.PauseTiming();
        storage::writeCount(subpath::InterventionCounter, interventions);
        storage::writeCount(subpath::JournalCounter, entries);
        // Filled again for each save, so that no iteration depends on what the previous one left
        // in work.
        work.boxes = {u"Semoir"_qs, u"JD 6120"_qs, {u"0"_qs, u"30"_qs, u""_qs, u""_qs},
                      {u"40.00"_qs, u"20.00"_qs, u""_qs, u"5.00"_qs, u""_qs, u""_qs}};
        state.ResumeTiming();
        if (records::saveIntervention(input, work, retained) != records::InterventionSaveOutcome::Saved)
            state.SkipWithError("the save was refused");
    }
    state.counters["parcels"] = double(retained.size());
}

} // namespace

BENCHMARK(OpenWithEveryParcelRetained)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveOnEveryParcel)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
