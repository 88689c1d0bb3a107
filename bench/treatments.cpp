// The treatment entry on the large farm: the product pick, which counts the
// product's earlier treatments over the whole journal (near its 32,767
// entries), and the save of a treatment on every parcel of the campaign.
#include "LargeFarm.h"
#include "BenchmarkRun.h"
#include "FarmReset.h"
#include "RetainedParcels.h"

#include "app/ProcessState.h"
#include "catalogues/PhytoProductRecord.h"
#include "records/PhytoProducts.h"
#include "records/PhytoSave.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/SubPaths.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Built once per process: every benchmark works on the same farm.
std::vector<records::RetainedParcel> campaignParcels()
{
    static QTemporaryDir folder;
    static const bool built = largefarm::buildLargeFarm(folder.path(), {});
    Q_UNUSED(built);
    largefarm::useLargeFarm(folder.path(), {});
    return benchrun::retainedParcelsOfTheCampaign();
}

// The word must name a family that phytoFamily knows, since its result is dereferenced at once.
const catalogues::PhytoFamily &fungicides()
{
    return *records::phytoFamily(u"Fongicides");
}

// Prepares a treatment as if the first product of the family had been picked for the given parcel.
// The farm must be in use already and hold at least one fungicide, because the first row is taken
// without a test.
records::PhytoWork picked(const records::RetainedParcel &first)
{
    records::PhytoWork work;
    const std::vector<records::ImplementRow> rows = records::phytoProductRows(fungicides());
    // Only the first zone class gets an area; the remaining texts of the array stay empty.
    const std::array<QString, records::phyto::ZoneClassCount> areas{u"1000.00"_qs};
    records::pickTreatmentProduct(work, fungicides(), rows.front().cells,
                                  {first.islet, first.parcel, first.crop}, areas,
                                  app::state().CurrentCampaign);
    return work;
}

// Each round times the whole of picked(), so listing the family's products counts along with the
// pick itself. The journal counter reports how many entries the farm's journal holds, to set
// beside the time.
void PickAProduct(benchmark::State &state)
{
    const std::vector<records::RetainedParcel> parcels = campaignParcels();
    for (auto _ : state)
        benchmark::DoNotOptimize(picked(parcels.front()));
    state.counters["journal"] = double(storage::readCount(storage::subpath::JournalCounter));
}

void SaveOnEveryParcel(benchmark::State &state)
{
    std::vector<records::PhytoParcel> retained;
    // Each parcel is retained whole: its full surface stands in the first zone and again as the
    // total.
    for (const records::RetainedParcel &parcel : campaignParcels())
        retained.push_back({parcel, {parcel.surface}, parcel.surface});
    const records::PhytoInput input{app::state().CurrentCampaign, fungicides().word.toString()};
    // One pick, made on the first parcel, serves for the save on all of them; it stays outside the
    // timed loop.
    records::PhytoWork work = picked(retained.front().parcel);
    work.boxes.date = u"05/05/2026"_qs;
    work.boxes.numbers[records::box::QuantityPerHa] = u"1.500"_qs;
    work.boxes.times = {u"0"_qs, u"20"_qs, {}, {}};
    {
        // The treatments numbered as a 16-bit journal link can point at them.
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(storage::subpath::TreatmentCounter, 20000);
    }
    benchrun::FarmReset farm;
    for (auto _ : state) {
        // The farm is restored before each save, as a save writes to its files; a failed restore
        // ends the run.
        if (!farm.restore(state))
            break;
        state.PauseTiming();
        // Each save gets its own copy of the prepared work, made with the clock stopped, so
        // nothing a save changes in it reaches the next round.
        records::PhytoWork parcelWork = work;
        state.ResumeTiming();
        const records::InterventionSaveOutcome outcome = records::saveTreatment(input, parcelWork, retained);
        if (outcome != records::InterventionSaveOutcome::Saved) {
            state.SkipWithError(qPrintable(records::phytoSaveMessage(outcome)));
            break;
        }
    }
    state.counters["parcels"] = double(retained.size());
}

} // namespace

BENCHMARK(PickAProduct)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveOnEveryParcel)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
