#include "records/SowingSave.h"

#include "app/DateEntry.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "catalogues/SeedRecord.h"
#include "records/JournalEntry.h"
#include "records/SowingRecord.h"
#include "records/SowingSeeds.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SaveUndo.h"
#include "storage/SubPaths.h"

#include <optional>

namespace records {

namespace {

std::optional<std::array<qint16, 4>> timeIntegers(const SowingBoxes &boxes)
{
    std::array<qint16, 4> integers{};
    for (std::size_t i = 0; i < integers.size(); ++i) {
        const std::optional<qint16> whole = basic::toInt16(basic::parseNumber(boxes.times[i]));
        if (!whole)
            return std::nullopt;
        integers[i] = *whole;
    }
    return integers;
}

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

QStringView sowingSaveMessage(InterventionSaveOutcome outcome)
{
    if (outcome == InterventionSaveOutcome::WriteFailed)
        return sowing::WriteFailedText;
    return saveMessage(outcome);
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

    const qint32 recordCount = storage::readCount(subpath::SowingCounter);
    const qint32 entryCount = storage::readCount(subpath::JournalCounter);
    if (!linksFit(recordCount, parcels.size()) || !linksFit(entryCount, parcels.size()))
        return Outcome::OutOfRange;

    // Read now, so that purchases made since the pick count.
    std::optional<storage::Record> seed = liveSeed(work.pickedSeedNo);
    const int seedNo = seed ? work.pickedSeedNo : 0;
    const bool several = parcels.size() > 1;
    SowingWork parcelWork = work;
    std::vector<storage::SlotRecord> records;
    std::vector<storage::SlotRecord> entries;
    records.reserve(parcels.size());
    entries.reserve(parcels.size());
    double quantity = 0;
    for (std::size_t i = 0; i < parcels.size(); ++i) {
        const RetainedParcel &parcel = parcels[i];
        const QString surfaceText = several ? parcel.surface : work.boxes.numbers[box::Surface];
        const double surface = basic::parseNumber(surfaceText);
        if (several)
            parcelWork.computeOn(surface);
        const auto times = timeIntegers(parcelWork.boxes);
        if (!times)
            return Outcome::OutOfRange;
        const OperationParcel operation{input.campaign, input.date, parcel};
        const int recordNo = recordCount + int(i) + 1;
        const int entryNo = entryCount + int(i) + 1;
        const SowingBoxes &b = parcelWork.boxes;
        records.push_back(
            {recordNo, sowingRecord(operation, input, b, surfaceText, *times, seedNo, entryNo)});
        entries.push_back({entryNo, journalEntry(recordNo, operation, surface,
                                                 {kind::Sowing, b.names[1], b.names[2],
                                                  b.equipment, input.operatorName, b.prescriber})});
        quantity += basic::parseNumber(parcelWork.boxes.numbers[box::Quantity]);
    }

    if (seed) {
        using S = catalogues::SeedRecord;
        const QString stock = basic::formatNumber(
            basic::parseNumber(seed->get(S::Stock)) - quantity, u"0.00");
        seed->set(S::Stock, stock);
        for (storage::SlotRecord &record : records)
            record.record.set(SowingRecord::Stock, stock);
        parcelWork.boxes.stock = stock;
    }

    // The seed goes last: a stock is never lowered for a sowing not recorded.
    // A failure puts back what was written.
    storage::SaveUndo undo;
    const bool written =
        storage::RecordFile(subpath::Sowings, SowingRecord::SlotLength).write(records)
        && storage::RecordFile(subpath::Journal, JournalEntry::SlotLength).write(entries)
        && storage::writeCount(subpath::SowingCounter, recordCount + qint32(parcels.size()))
        && storage::writeCount(subpath::JournalCounter, entryCount + qint32(parcels.size()))
        && (!seed
            || storage::RecordFile(subpath::Seeds, catalogues::SeedRecord::SlotLength)
                   .write(seedNo, *seed));
    if (!written)
        return Outcome::WriteFailed;
    undo.commit();
    work = parcelWork;
    return Outcome::Saved;
}

} // namespace records
