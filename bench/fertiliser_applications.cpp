// The application save on the large farm: a cattle manure on every parcel
// of the campaign, against a journal near its 32,767 entries, 40,000
// applications and 50,000 register lines none of which names the product
// (the balance search reads the whole register).
#include "LargeFarm.h"
#include "OffscreenBenchmark.h"

#include "app/ProcessState.h"
#include "basic/FormatPicture.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "records/FertilisationSave.h"
#include "storage/CountFile.h"
#include "storage/SubPaths.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

std::vector<cropplan::CropPlanSlot> campaignParcels()
{
    static QTemporaryDir folder;
    static const bool built = largefarm::buildLargeFarm(folder.path(), {});
    Q_UNUSED(built);
    largefarm::useLargeFarm(folder.path(), {});
    return cropplan::liveRecords(app::state().CurrentCampaign);
}

records::FertilisationInput manure()
{
    records::FertilisationInput in;
    in.campaign = app::state().CurrentCampaign;
    in.date = u"05/03/2026"_qs;
    in.family = u"Bov"_qs;
    in.familyLabel = u"Bovins"_qs;
    in.productNo = 1;
    in.productName = u"Fumier neuf"_qs;
    in.unitsPerHa.fill(u"0"_qs);
    in.unitsPerHa[0] = u"165"_qs;
    in.surface = u"1000.00"_qs;
    in.quantityPerHa = u"30.00"_qs;
    in.quantity = u"30000.00"_qs;
    in.timePerHa = {u"0"_qs, u"20"_qs};
    return in;
}

void SaveOnEveryParcel(benchmark::State &state)
{
    using R = cropplan::CropPlanParcelRecord;
    std::vector<records::FertilisationParcel> retained;
    for (const cropplan::CropPlanSlot &p : campaignParcels())
        retained.push_back(
            {p.slot,
             {basic::formatNumber(p.record.get(R::IsletNo), u"000"),
              basic::formatNumber(p.record.get(R::ParcelNo), u"000"),
              p.record.get(R::ParcelName).trimmed(), p.record.get(R::CropName).trimmed(),
              QString(), p.record.get(R::CultivatedArea).trimmed()},
             p.record.get(R::CultivatedArea).trimmed()});
    const records::FertilisationInput input = manure();
    // The farm's own counts, whichever run of the benchmark this is.
    static const qint32 entries = storage::readCount(subpath::JournalCounter);
    static const qint32 lines = storage::readCount(subpath::SpreadingRegisterCounter);
    for (auto _ : state) {
        state.PauseTiming();
        storage::writeCount(subpath::FertilisationCounter, 20000);
        storage::writeCount(subpath::JournalCounter, entries);
        storage::writeCount(subpath::SpreadingRegisterCounter, lines);
        state.ResumeTiming();
        if (records::saveFertilisation(input, retained).outcome
            != records::InterventionSaveOutcome::Saved)
            state.SkipWithError("the save was refused");
    }
    state.counters["parcels"] = double(retained.size());
    state.counters["register"] = double(lines);
}

} // namespace

BENCHMARK(SaveOnEveryParcel)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
