// The organic balance on the large farm with 998 livestock lines and 998
// organic matter movements of its campaign and 50,000 register lines: the
// balance screen's load, and the livestock, entry and output saves (the
// 999th record each time, the register searched whole).
#include "LargeFarm.h"
#include "BenchmarkRun.h"
#include "FarmReset.h"
#include "ScreenBench.h"

#include "app/ProcessState.h"
#include "catalogues/ManureProductRecord.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "organic/LivestockLines.h"
#include "organic/LivestockRecord.h"
#include "organic/ManureMovementRecord.h"
#include "organic/ManureMovements.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// Fills the current campaign with livestock lines and manure movements, then times the opening of
// the balance screen and two kinds of save. organicFarm prepares the files and returns the product
// its records refer to, and the save benchmarks use that product for the record they add. The same
// two helpers supply the values of the prepared records and of the timed ones. Each save iteration
// restores the farm first, so that it adds to 998 records and not to those left by earlier
// iterations.
constexpr int Lines = 998;

organic::LivestockLine livestockLine(int productRecord, const QString &product)
{
    organic::LivestockLine line;
    line.productRecord = productRecord;
    line.product = product;
    line.animals = QStringLiteral("20");
    line.ugb = QStringLiteral("17.00");
    line.pasturePercent = QStringLiteral("30");
    line.perUnit = {QStringLiteral("4.2"), QStringLiteral("1.8"), QStringLiteral("6")};
    // These figures follow from the others: 20 animals at 10t make 200, the 30 percent at pasture
    // leaves 140, and 140 times 4.2, 1.8 and 6 gives 588, 252 and 840. Nothing here computes them,
    // so a change to one has to be carried to the rest by hand.
    line.spreadable = {QStringLiteral("588"), QStringLiteral("252"), QStringLiteral("840")};
    // The pasture share: 60 of the 200, times 4.2.
    line.nUncontrolled = QStringLiteral("252");
    line.quantityPerAnimal = QStringLiteral("10t");
    line.quantity = QStringLiteral("140");
    line.date = QStringLiteral("12/03/2026");
    return line;
}

organic::MovementInput movement(QChar kind, int productRecord, const QString &product)
{
    organic::MovementInput in;
    in.kind = kind;
    // 999, the number after the prepared movements. Those carry it in their input too, but their
    // own numbers are passed separately to movementRecord.
    in.shownNumber = Lines + 1;
    in.date = QStringLiteral("02/04/2026");
    in.productRecord = productRecord;
    in.product = product;
    in.quantity = QStringLiteral("12.5");
    in.totals = {QStringLiteral("90"), QStringLiteral("39"), QStringLiteral("113")};
    return in;
}

// What the screens say of a save that did not complete.
QString refusal(organic::SaveOutcome outcome)
{
    switch (outcome) {
    case organic::SaveOutcome::TooMany:
        return QString::fromUtf16(organic::TooManyText);
    case organic::SaveOutcome::Gone:
        return QString::fromUtf16(organic::GoneText);
    // Saved would land here as well, so callers compare with Saved first.
    default:
        return QString::fromUtf16(organic::WriteFailedText);
    }
}

// The product shared by the prepared records and the timed saves, as record number and name.
struct Farm {
    int productRecord = 0;
    QString product;
};

// The large farm afresh, its campaign with spreadable surface and its
// livestock lines and movements.
Farm organicFarm()
{
    screenbench::freshFarm();
    // Held until the function returns, so the crop plan, record and counter writes below all fall
    // within it.
    const storage::FixtureWriteScope fixtureWrites;
    const qint16 campaign = app::state().CurrentCampaign;
    using C = cropplan::CropPlanParcelRecord;
    const storage::RecordFile plan(storage::subpath::CropPlan, C::SlotLength);
    std::vector<storage::SlotRecord> parcels;
    // Changed parcels are gathered first and written in one call after the loop, when the reader,
    // which belongs to the for statement, is gone.
    for (storage::RecordReader reader(storage::subpath::CropPlan, C::SlotLength); reader.next();) {
        if (reader.record().get(C::Campaign) != campaign)
            continue;
        storage::Record parcel = reader.record();
        parcel.set(C::SpreadableArea, parcel.get(C::CultivatedArea));
        parcel.set(C::NMax, u"170");
        parcels.push_back({reader.slot(), parcel});
    }
    plan.write(parcels);

    Farm farm;
    const storage::NameList names = storage::readNameList(
        catalogues::ManureSpeciesGroups[0].names, storage::ZeroNumber::Skipped);
    // With an empty name list, value(0) yields a default item instead of reading out of range.
    farm.productRecord = names.items.value(0).number;
    farm.product = names.items.value(0).name;
    std::vector<storage::SlotRecord> lines;
    std::vector<storage::SlotRecord> movements;
    for (int slot = 1; slot <= Lines; ++slot) {
        lines.push_back({slot, organic::livestockRecord(campaign, slot,
                                                        livestockLine(farm.productRecord, farm.product))});
        // Odd slots are of kind E and even ones of kind S, 499 of each.
        movements.push_back({slot, organic::movementRecord(
                                       campaign, {slot, slot},
                                       movement(slot % 2 ? u'E' : u'S', farm.productRecord,
                                                farm.product))});
    }
    storage::RecordFile(storage::subpath::Livestock, organic::LivestockRecord::SlotLength).write(lines);
    storage::RecordFile(storage::subpath::ManureMovements, organic::ManureMovementRecord::SlotLength)
        .write(movements);
    // The counters have to agree with the records just written, since the timed saves are meant to
    // add number 999.
    storage::writeCount(storage::subpath::LivestockCounter, Lines);
    storage::writeCounts(storage::subpath::ManureMovementCounters, {Lines, Lines, 0});
    return farm;
}

void OpenBalance(benchmark::State &state)
{
    organicFarm();
    screenbench::timeScreenOpen(state, u"K7_EnrAmendOrgPrev00");
}

void SaveLivestockLine(benchmark::State &state)
{
    const Farm farm = organicFarm();
    const organic::LivestockLine line = livestockLine(farm.productRecord, farm.product);
    // Made after organicFarm has written its records and counters, because that is the farm each
    // save must start from.
    benchrun::FarmReset reset;
    for (auto _ : state) {
        if (!reset.restore(state))
            break;
        // Starts from 0 each time, so a slot set by one save is not passed to the next.
        int slot = 0;
        const organic::SaveOutcome outcome = organic::saveLivestockLine(app::state().CurrentCampaign, line, slot);
        if (outcome != organic::SaveOutcome::Saved) {
            state.SkipWithError(qPrintable(refusal(outcome)));
            break;
        }
    }
}

void SaveMovement(benchmark::State &state)
{
    const Farm farm = organicFarm();
    // Argument 0 times a movement of kind E, argument 1 one of kind S.
    const QChar kind = state.range(0) ? u'S' : u'E';
    const organic::MovementInput in = movement(kind, farm.productRecord, farm.product);
    benchrun::FarmReset reset;
    for (auto _ : state) {
        if (!reset.restore(state))
            break;
        organic::SavedMovement saved;
        const organic::SaveOutcome outcome = organic::saveMovement(app::state().CurrentCampaign, in, saved);
        if (outcome != organic::SaveOutcome::Saved) {
            state.SkipWithError(qPrintable(refusal(outcome)));
            break;
        }
    }
}

} // namespace

BENCHMARK(OpenBalance)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLivestockLine)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveMovement)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
