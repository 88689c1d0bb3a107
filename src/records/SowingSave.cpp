/*
 * Checks a sowing, then writes a record and a journal entry for each retained parcel, and last the
 * seed's lowered stock. saveSowing returns at once on a refusal from checkSowing; otherwise it
 * hands writeLinked a builder and, when there is a seed, two hooks.
 */
#include "records/SowingSave.h"

#include "app/DateEntry.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/SeedRecord.h"
#include "records/JournalEntry.h"
#include "records/LinkedSave.h"
#include "records/OperationStores.h"
#include "records/ProductStock.h"
#include "records/SowingRecord.h"
#include "records/SowingSeeds.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <optional>

namespace records {

QString sowingSaveMessage(InterventionSaveOutcome outcome)
{
    return saveMessage(outcome, sowing::WriteFailedText);
}

// With several gaps the date is reported first, then the family or surface, then the parcels.
// Saved here means that nothing was refused; nothing is written yet.
InterventionSaveOutcome checkSowing(const SowingWork &work, const std::vector<RetainedParcel> &parcels)
{
    using Outcome = InterventionSaveOutcome;
    if (app::checkDateText(work.boxes.date) != app::DateEntry::Valid)
        return Outcome::MissingDate;
    if (basic::trimSpaces(work.boxes.names[0]).isEmpty() || !(work.surface() > 0))
        return Outcome::IncompleteData;
    if (parcels.empty())
        return Outcome::NoParcel;
    return Outcome::Saved;
}

InterventionSaveOutcome saveSowing(qint16 campaign, SowingWork &work, const std::vector<RetainedParcel> &parcels)
{
    using Outcome = InterventionSaveOutcome;
    using R = SowingRecord;
    if (const Outcome refusal = checkSowing(work, parcels); refusal != Outcome::Saved)
        return refusal;

    // Read now, so that purchases made since the pick count.
    std::optional<storage::Record> seed = liveSeed(work.pickedSeedNo());
    // When liveSeed gives no card, the sowing is still recorded, with seed number 0, and no stock
    // is moved.
    const int seedNo = seed ? work.pickedSeedNo() : 0;
    const bool several = parcels.size() > 1;
    // The parcels are worked out on a copy, so a failed write leaves the caller's boxes as they
    // were.
    SowingWork parcelWork = work;
    // The seed of the whole sowing: parcels of 2 and 3 hectares at 100 per hectare take 200 + 300
    // = 500.
    const double quantity = takenQuantity(work.boxes, sowingSurfaces(parcels));
    const auto build = [&](std::size_t i, int recordNo, int entryNo) -> std::optional<LinkedPair> {
        const RetainedParcel &parcel = parcels[i];
        // A single parcel goes by the surface box, several by their own surfaces.
        const QString surfaceText = several ? parcel.surface : work.boxes.numbers[box::Surface];
        const double surface = basic::parseNumber(surfaceText);
        // computeOn starts from the quantity per hectare, which it does not change, so one
        // parcel's quantity does not carry into the next.
        if (several)
            parcelWork.computeOn(surface);
        // Checked after computeOn, which can change the times.
        if (!timeIntegers(parcelWork.boxes.times))
            return std::nullopt;
        const InputForm b =
            entryParcelForm(SowingFields, parcelWork.boxes, surfaceText, parcelWork.boxes.times);
        const OperationParcel operation{campaign, b.date, parcel};
        storage::Record r(R::SlotLength);
        writeHead(r, R::Head, qint16(entryNo), operation);
        r.set(R::CropGroup, parcel.group);
        r.set(R::SeedNo, qint16(seedNo));
        storeSowing(r, campaign, b, b.stock);
        return LinkedPair{std::move(r), journalEntry(recordNo, operation, surface,
                                                     {kind::Sowing, b.names[1], b.names[2], b.equipment,
                                                      b.operatorName, b.prescriber})};
    };
    // The seed goes last: a stock is never lowered for a sowing not recorded.
    LinkedExtras extras;
    if (seed) {
        extras.beforeWrite = [&](std::vector<storage::SlotRecord> &records) {
            // Runs before lastWrite, which writes this same seed record. All the parcels' records
            // get one figure, the stock left after the whole sowing, in place of the b.stock that
            // build stored.
            const QString stock = catalogues::moveStock(*seed, catalogues::seedStockCard(), -quantity);
            for (storage::SlotRecord &record : records)
                record.record.set(R::Stock, stock);
            parcelWork.seedStockSaved(stock);
        };
        extras.lastWrite = [&] {
            return storage::RecordFile(storage::subpath::Seeds, catalogues::SeedRecord::SlotLength)
                .write(seedNo, *seed);
        };
    }
    const OperationFile sowings{storage::subpath::Sowings, storage::subpath::SowingCounter, R::SlotLength};
    const Outcome written = savedOutcome(writeLinked(sowings, parcels.size(), build, extras));
    // The caller's boxes and picked stock change only once the write has succeeded.
    if (written == Outcome::Saved)
        work = parcelWork;
    return written;
}

} // namespace records
