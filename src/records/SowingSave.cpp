#include "records/SowingSave.h"

#include "app/DateEntry.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/SeedRecord.h"
#include "records/JournalEntry.h"
#include "records/LinkedSave.h"
#include "records/ProductStock.h"
#include "records/SowingRecord.h"
#include "records/SowingSeeds.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <optional>

namespace records {

namespace {

storage::Record sowingRecord(const OperationParcel &operation, const SowingInput &input,
                             const SowingBoxes &b, const QString &surfaceText,
                             const std::array<qint16, 4> &times, int seedNo, int entryNo)
{
    using R = SowingRecord;
    storage::Record r(R::SlotLength);
    writeHead(r, R::Head, qint16(entryNo), operation);
    r.set(R::CropGroup, operation.parcel.group);
    r.set(R::SeedNo, qint16(seedNo));
    r.set(R::GnisCode, b.gnis);
    r.set(R::Family, b.names[0]);
    r.set(R::Crop, b.names[1]);
    r.set(R::Variety, b.names[2]);
    r.set(R::Equipment, b.equipment);
    r.set(R::Operator, input.operatorName);
    r.set(R::Prescriber, b.prescriber);
    writeWork(r, R::Work,
              {surfaceText, times, b.numbers[box::UnitCost], b.numbers[box::CostPerHa],
               b.numbers[box::Cost], input.hour,
               QStringList(input.conditions.begin(), input.conditions.end()), b.observation});
    r.set(R::DensityPerMetre, b.numbers[box::DensityPerMetre]);
    r.set(R::DensityPerM2, b.numbers[box::DensityPerM2]);
    r.set(R::DensityPerHa, b.numbers[box::DensityPerHa]);
    r.set(R::CatchCrop, qint16(input.catchCrop ? 1 : 0));
    r.set(R::Irrigation, qint16(input.irrigation ? 1 : 0));
    r.set(R::UnitPrice, b.unitPrice);
    r.set(R::QuantityPerHa, b.numbers[box::QuantityPerHa]);
    r.set(R::Quantity, b.numbers[box::Quantity]);
    r.set(R::SeedCostPerHa, b.seedCosts[0]);
    r.set(R::SeedCost, b.seedCosts[1]);
    r.set(R::GlobalCostPerHa, b.globals[0]);
    r.set(R::GlobalCost, b.globals[1]);
    r.set(R::Stock, b.stock);
    R::Reserved.clear(r);
    return r;
}

} // namespace

QString sowingSaveMessage(InterventionSaveOutcome outcome)
{
    return saveMessage(outcome, sowing::WriteFailedText);
}

InterventionSaveOutcome saveSowing(const SowingInput &input, SowingWork &work,
                                   const std::vector<RetainedParcel> &parcels)
{
    using Outcome = InterventionSaveOutcome;
    if (app::checkDateText(input.date) != app::DateEntry::Valid)
        return Outcome::MissingDate;
    if (basic::trimSpaces(work.boxes.names[0]).isEmpty() || !(work.surface() > 0))
        return Outcome::IncompleteData;
    if (parcels.empty())
        return Outcome::NoParcel;

    // Read now, so that purchases made since the pick count.
    std::optional<storage::Record> seed = liveSeed(work.pickedSeedNo);
    const int seedNo = seed ? work.pickedSeedNo : 0;
    const bool several = parcels.size() > 1;
    SowingWork parcelWork = work;
    double quantity = 0;
    const auto build = [&](std::size_t i, int recordNo, int entryNo) -> std::optional<LinkedPair> {
        const RetainedParcel &parcel = parcels[i];
        const QString surfaceText = several ? parcel.surface : work.boxes.numbers[box::Surface];
        const double surface = basic::parseNumber(surfaceText);
        if (several)
            parcelWork.computeOn(surface);
        const auto times = timeIntegers(parcelWork.boxes.times);
        if (!times)
            return std::nullopt;
        const OperationParcel operation{input.campaign, input.date, parcel};
        const SowingBoxes &b = parcelWork.boxes;
        quantity += basic::parseNumber(b.numbers[box::Quantity]);
        return LinkedPair{sowingRecord(operation, input, b, surfaceText, *times, seedNo, entryNo),
                          journalEntry(recordNo, operation, surface,
                                       {kind::Sowing, b.names[1], b.names[2], b.equipment,
                                        input.operatorName, b.prescriber})};
    };
    // The seed goes last: a stock is never lowered for a sowing not recorded.
    LinkedExtras extras;
    if (seed) {
        extras.beforeWrite = [&](std::vector<storage::SlotRecord> &records) {
            const QString stock = catalogues::moveStock(*seed, catalogues::seedStockCard(), -quantity);
            for (storage::SlotRecord &record : records)
                record.record.set(SowingRecord::Stock, stock);
            parcelWork.boxes.stock = stock;
        };
        extras.lastWrite = [&] {
            return storage::RecordFile(subpath::Seeds, catalogues::SeedRecord::SlotLength)
                .write(seedNo, *seed);
        };
    }
    const OperationFile sowings{subpath::Sowings, subpath::SowingCounter, SowingRecord::SlotLength};
    switch (writeLinked(sowings, parcels.size(), build, extras)) {
    case LinkedWrite::OutOfRange: return Outcome::OutOfRange;
    case LinkedWrite::WriteFailed: return Outcome::WriteFailed;
    case LinkedWrite::Written: break;
    }
    work = parcelWork;
    return Outcome::Saved;
}

} // namespace records
