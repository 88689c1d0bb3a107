// The application screen on the large farm with 100,000 applications:
// its opening with every parcel of the campaign retained, the plan view of
// the first parcel (a scan of every application and of 5,000 plan lines),
// and the save of a cattle manure on every parcel against a journal near
// its 32,767 entries and 50,000 register lines none of which names the
// product (the balance search reads the whole register).
#include "LargeFarm.h"
#include "BenchmarkRun.h"
#include "FarmReset.h"
#include "RetainedParcels.h"
#include "ScreenBench.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "cropplan/ForecastPlanLine.h"
#include "platform/CommandButton.h"
#include "platform/FlexGrid.h"
#include "records/FertilisationRecord.h"
#include "records/K7_EnrEngrais.h"
#include "records/FertilisationSave.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const largefarm::LargeFarmSize FarmSize{.applications = 100000};
constexpr int PlanLines = 5000;
constexpr qint16 BenchPlanNo = 1;

// The large farm writes no forecast plan yet: 5,000 lines over 500 plans of
// the campaign, the first parcel carrying plan 1.
void writeForecastPlans()
{
    const storage::FixtureWriteScope fixtureWrites;
    using L = cropplan::ForecastPlanLine;
    std::vector<storage::Record> lines;
    for (int n = 0; n < PlanLines; ++n) {
        storage::Record line = storage::Record::fromBytes(QByteArray(L::SlotLength, ' '));
        line.set(L::PlanNo, qint16(n % 500 + 1));
        line.set(L::Campaign, app::state().CurrentCampaign);
        line.set(L::Crop, u"Blé tendre");
        line.set(L::Needs[0], u"180");
        line.set(L::Product, u" Ammonitrate");
        line.set(L::Units[L::TotalNUnit], u"60");
        line.set(L::Units[L::UsableNUnit], u"60");
        lines.push_back(std::move(line));
    }
    storage::rewriteRecordFile(storage::subpath::ForecastPlan2, L::SlotLength, lines);
    storage::writeCount(storage::subpath::ForecastPlan2Counter, PlanLines);
    const cropplan::CropPlanSlot first = cropplan::liveRecords(app::state().CurrentCampaign).front();
    storage::Record record = first.record;
    record.set(cropplan::CropPlanParcelRecord::ForecastPlanNo, BenchPlanNo);
    cropplan::writeCropPlanRecord(first.slot, record);
}

std::vector<cropplan::CropPlanSlot> campaignParcels()
{
    static QTemporaryDir folder;
    static const bool built = largefarm::buildLargeFarm(folder.path(), FarmSize);
    largefarm::useLargeFarm(folder.path(), FarmSize);
    static const bool planned = (writeForecastPlans(), built);
    Q_UNUSED(planned);
    return cropplan::liveRecords(app::state().CurrentCampaign);
}

// Every application the file holds is counted, whatever a save left.
void countEveryApplication()
{
    const storage::FixtureWriteScope fixtureWrites;
    using F = records::FertilisationRecord;
    storage::writeCount(storage::subpath::FertilisationCounter,
                        storage::RecordFile(storage::subpath::Fertilisations, F::SlotLength).slotCount());
}

void OpenWithEveryParcelRetained(benchmark::State &state)
{
    campaignParcels();
    countEveryApplication();
    screenbench::retainEveryParcel();
    for (auto _ : state) {
        screenbench::timeAction(state, [] { app::screens().show<records::K7_EnrEngrais>(); });
        app::screens().unload(records::K7_EnrEngrais::Name);
        screenbench::settle();
    }
}

void PlanViewOfTheFirstParcel(benchmark::State &state)
{
    campaignParcels();
    countEveryApplication();
    screenbench::retainEveryParcel();
    auto *screen = app::screens().show<records::K7_EnrEngrais>();
    auto *plan = screen->findChild<platform::CommandButton *>(u"CommandParc(6)"_qs);
    for (auto _ : state)
        screenbench::timeAction(state, [&] { emit plan->Click(); });
    state.counters["plan lines"] = double(screen->GridChoix1->Rows() - 1);
    state.counters["applications"] = double(storage::readCount(storage::subpath::FertilisationCounter));
    app::screens().unload(records::K7_EnrEngrais::Name);
}

void SaveOnEveryParcel(benchmark::State &state)
{
    campaignParcels();
    const std::vector<records::FertilisationParcel> retained = benchrun::fertilisationParcelsOfTheCampaign();
    const records::FertilisationInput input = benchrun::cattleManureApplication();
    {
        // The applications numbered as a 16-bit journal link can point at them.
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(storage::subpath::FertilisationCounter, 20000);
    }
    const qint32 lines = storage::readCount(storage::subpath::SpreadingRegisterCounter);
    benchrun::FarmReset farm;
    for (auto _ : state) {
        if (!farm.restore(state))
            break;
        const records::InterventionSaveOutcome outcome = records::saveFertilisation(input, retained).outcome;
        if (outcome != records::InterventionSaveOutcome::Saved) {
            state.SkipWithError(qPrintable(records::fertilisationSaveMessage(outcome)));
            break;
        }
    }
    state.counters["parcels"] = double(retained.size());
    state.counters["register"] = double(lines);
}

} // namespace

BENCHMARK(OpenWithEveryParcelRetained)->UseManualTime()->Apply(benchrun::runs<1, 11>)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanViewOfTheFirstParcel)->UseManualTime()->Apply(benchrun::runs<1, 11>)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveOnEveryParcel)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
