// The treatment entry on the large farm: the product pick, which counts the
// product's earlier treatments over the whole journal (near its 32,767
// entries), and the save of a treatment on every parcel of the campaign.
#include "LargeFarm.h"
#include "BenchmarkRun.h"

#include "app/ProcessState.h"
#include "basic/FormatPicture.h"
#include "catalogues/PhytoProductRecord.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "records/PhytoProducts.h"
#include "records/PhytoSave.h"
#include "storage/CountFile.h"
#include "storage/SubPaths.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using CP = cropplan::CropPlanParcelRecord;

std::vector<cropplan::CropPlanSlot> campaignParcels()
{
    static QTemporaryDir folder;
    static const bool built = largefarm::buildLargeFarm(folder.path(), {});
    Q_UNUSED(built);
    largefarm::useLargeFarm(folder.path(), {});
    return cropplan::liveRecords(app::state().CurrentCampaign);
}

const catalogues::PhytoFamily &fungicides()
{
    return *records::phytoFamily(u"Fongicides");
}

records::PhytoWork picked(const cropplan::CropPlanSlot &first)
{
    records::PhytoWork work;
    const std::vector<records::ImplementRow> rows = records::phytoProductRows(fungicides());
    const std::array<QString, records::phyto::ZoneClassCount> areas{u"1000.00"_qs};
    records::pickTreatmentProduct(
        work, fungicides(), rows.front().cells,
        {basic::formatNumber(first.record.get(CP::IsletNo), u"000"),
         basic::formatNumber(first.record.get(CP::ParcelNo), u"000"),
         first.record.get(CP::CropName).trimmed()},
        areas, app::state().CurrentCampaign);
    return work;
}

void PickAProduct(benchmark::State &state)
{
    const std::vector<cropplan::CropPlanSlot> parcels = campaignParcels();
    for (auto _ : state)
        benchmark::DoNotOptimize(picked(parcels.front()));
    state.counters["journal"] = double(storage::readCount(subpath::JournalCounter));
}

void SaveOnEveryParcel(benchmark::State &state)
{
    std::vector<records::PhytoParcel> retained;
    for (const cropplan::CropPlanSlot &p : campaignParcels()) {
        const QString cultivated = p.record.get(CP::CultivatedArea).trimmed();
        retained.push_back({{basic::formatNumber(p.record.get(CP::IsletNo), u"000"),
                             basic::formatNumber(p.record.get(CP::ParcelNo), u"000"),
                             p.record.get(CP::ParcelName).trimmed(),
                             p.record.get(CP::CropName).trimmed(), p.record.get(CP::CropGroup).trimmed(), cultivated},
                            {cultivated},
                            cultivated});
    }
    records::PhytoInput input;
    input.campaign = app::state().CurrentCampaign;
    input.date = u"05/05/2026"_qs;
    input.family = fungicides().word.toString();
    records::PhytoWork work = picked(campaignParcels().front());
    work.boxes.numbers[records::box::QuantityPerHa] = u"1.500"_qs;
    work.boxes.times = {u"0"_qs, u"20"_qs, {}, {}};
    // The farm's own count, whichever run of the benchmark this is.
    static const qint32 entries = storage::readCount(subpath::JournalCounter);
    for (auto _ : state) {
        state.PauseTiming();
        storage::writeCount(subpath::TreatmentCounter, 20000);
        storage::writeCount(subpath::JournalCounter, entries);
        records::PhytoWork parcelWork = work;
        state.ResumeTiming();
        if (records::saveTreatment(input, parcelWork, retained)
            != records::InterventionSaveOutcome::Saved)
            state.SkipWithError("the save was refused");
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
