// Importing a previous-version farm of 500 parcels, 1,000 crop states and
// 30,000 interventions.
#include "BenchmarkRun.h"

#include "exchange/ImportRun.h"
#include "exchange/OldCropStateRecord.h"
#include "exchange/OldFiles.h"
#include "exchange/OldOperationRecords.h"
#include "exchange/OldParcelRecord.h"
#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Parcels = 500;
// 500 parcels in 2 campaigns make the 1,000 crop states.
constexpr int Campaigns = 2;
constexpr int Interventions = 30000;

using exchange::OldCropStateRecord;
using exchange::OldInterventionRecord;
using exchange::OldParcelRecord;

// The record is filled with spaces first, so the fields not set here read as blank text. Ten
// parcels share an islet: i = 0 to 9 go in islet 1, and i = 499 in islet 50.
storage::Record oldParcel(int i)
{
    using P = OldParcelRecord;
    storage::Record parcel(P::SlotLength);
    parcel.fill({0, P::SlotLength}, ' ');
    parcel.set(P::DepartmentNo, u"35");
    parcel.set(P::CommuneNo, u"238");
    parcel.set(P::IsletNo, QString::number(i / 10 + 1));
    parcel.set(P::ParcelName, QStringLiteral("Parcelle %1").arg(i + 1));
    parcel.set(P::GrossArea, u"2.5");
    parcel.set(P::CultivableArea, u"2.25");
    return parcel;
}

// Slots are numbered from 1: the number is taken from the size before the record is added. The
// counter is given the same count as the file, so the two agree.
void writeFile(QStringView subPath, int slotLength, const std::vector<storage::Record> &records,
               QStringView counter)
{
    std::vector<storage::SlotRecord> numbered;
    numbered.reserve(records.size());
    for (const storage::Record &record : records)
        numbered.push_back({int(numbered.size()) + 1, record});
    storage::RecordFile(subPath, slotLength).write(numbered);
    storage::writeCount(counter, qint32(records.size()));
}

// The order matters: each crop state embeds a parcel record, and each intervention points to a
// crop state by its number.
void writeOldFarm()
{
    std::vector<storage::Record> parcels;
    std::vector<storage::Record> states;
    for (int i = 0; i < Parcels; ++i)
        parcels.push_back(oldParcel(i));
    for (int campaign = 0; campaign < Campaigns; ++campaign)
        for (const storage::Record &parcel : parcels) {
            using C = OldCropStateRecord;
            storage::Record state(C::SlotLength);
            state.fill({0, C::SlotLength}, ' ');
            // The whole parcel record goes into the state. Latin-1 turns each byte into exactly
            // one character, so the fields inside keep their positions.
            state.set(C::Parcel, QString::fromLatin1(parcel.bytes()));
            // States 1 to 500 belong to 2005 and states 501 to 1000 to 2006, with the parcels in
            // the same order.
            state.set(C::Campaign, QString::number(2005 + campaign));
            state.set(C::CropFamily, u"Céréales");
            state.set(C::CropName, u"Blé tendre");
            states.push_back(state);
        }
    std::vector<storage::Record> interventions;
    for (int i = 0; i < Interventions; ++i) {
        using I = OldInterventionRecord;
        storage::Record intervention(I::SlotLength);
        intervention.fill({0, I::SlotLength}, ' ');
        intervention.set(I::Date, u"12/03/2005");
        // State numbers start at 1, hence the addition: i = 999 gives 1000 and i = 1000 gives 1
        // again. Each state gets 30 interventions.
        intervention.set(I::CropStateNo, QString::number(i % states.size() + 1));
        intervention.set(I::ParcelName, u"Parcelle");
        intervention.set(I::Title, u"Labour");
        intervention.set(I::TotalHours, u"1");
        intervention.set(I::TotalMinutes, u"30");
        intervention.set(I::UnitCost, u"15");
        intervention.set(I::Cost, u"75");
        interventions.push_back(intervention);
    }
    namespace old = exchange::oldpath;
    writeFile(old::Parcels, OldParcelRecord::SlotLength, parcels, old::ParcelCounter);
    writeFile(old::CropStates, OldCropStateRecord::SlotLength, states, old::CropStateCounter);
    writeFile(old::Interventions, OldInterventionRecord::SlotLength, interventions,
              old::InterventionCounter);
}

void ImportThePreviousVersionFarm(benchmark::State &state)
{
    QTemporaryDir folder;
    // Set before the old farm is written, since its files are given by paths relative to this
    // folder. They are written once and read again by each run.
    storage::setProgramFolder(folder.path());
    writeOldFarm();
    for (auto _ : state) {
        // Removing what the last run imported isn't part of the import, so the clock is stopped
        // for it.
        state.PauseTiming();
        QDir(folder.filePath(u"Enreg"_qs)).removeRecursively(); // each run imports into an empty farm
        state.ResumeTiming();
        const exchange::ImportOutcome outcome = exchange::runImport();
        // A run that skipped records would look faster than it is, so it counts as a failure. The
        // steps are looked at only when the import was written.
        if (!outcome.written || outcome.operations.steps.front().skipped != 0) {
            state.SkipWithError("import failed");
            break;
        }
    }
}
BENCHMARK(ImportThePreviousVersionFarm)->Apply(benchrun::runs<3>)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
