/*
 * Checks a harvest, records it parcel by parcel as a harvest record linked to a journal entry, and
 * closes the campaign on crop plans. saveHarvest first runs checkHarvest, then gives writeLinked a
 * callback that recomputes the figures for one parcel's surface and builds its pair. closeCampaign
 * is a separate step that saveHarvest does not call.
 */
#include "records/HarvestSave.h"

#include "app/DateEntry.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "cropplan/CropPlanFile.h"
#include "records/HarvestRecord.h"
#include "records/JournalEntry.h"
#include "records/OperationStores.h"
#include "storage/Save.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace records {

namespace {

// Record and entry each take the other's number, recordNo in the entry and entryNo in the record,
// so either leads to the other.
LinkedPair harvestPair(const HarvestInput &input, const HarvestWork &work,
                       const RetainedParcel &parcel, const QString &surfaceText, double surface,
                       const std::array<qint16, 4> &times, int recordNo, int entryNo)
{
    using R = HarvestRecord;
    using J = JournalEntry;
    const InterventionBoxes &e = work.equipment.boxes;
    // The crop of a harvest is the crop box's, the same for every parcel.
    RetainedParcel harvested = parcel;
    // Only the copy's crop changes; the group stored below is still the retained parcel's own.
    harvested.crop = input.crop;
    const OperationParcel operation{input.campaign, input.date, harvested};
    LinkedPair out{storage::Record(R::SlotLength),
                   journalEntry(recordNo, operation, surface,
                                {kind::Harvest, {}, {}, e.title, input.worker, {}})};
    // The harvest leaves the entry's type, title and prescriber unwritten.
    for (const storage::TextField field : {J::Type, J::Title, J::Prescriber})
        out.entry.fill(field, '\0');

    storage::Record &r = out.record;
    writeHead(r, R::Head, qint16(entryNo), operation);
    r.set(R::CropGroup, parcel.group);
    storeHarvest(r, input.campaign, input, work, surfaceText, surface, times);
    return out;
}

} // namespace

QString harvestSaveMessage(InterventionSaveOutcome outcome)
{
    return saveMessage(outcome, harvest::WriteFailedText);
}

InterventionSaveOutcome checkHarvest(const HarvestInput &input, const HarvestWork &work,
                                     const std::vector<RetainedParcel> &parcels)
{
    using Outcome = InterventionSaveOutcome;
    // The first failed check decides the message: with neither parcel nor date, the missing parcel
    // is reported.
    if (parcels.empty())
        return Outcome::NoParcel;
    if (app::checkDateText(input.date) != app::DateEntry::Valid)
        return Outcome::MissingDate;
    // A crop of spaces counts as missing, and a surface of 0 or less is refused. The surface
    // tested is the box's, even when several parcels bring their own.
    if (basic::trimSpaces(input.crop).isEmpty() || !(work.surface() > 0))
        return Outcome::IncompleteData;
    return Outcome::Saved;
}

InterventionSaveOutcome saveHarvest(const HarvestInput &input, HarvestWork &work,
                                    const std::vector<RetainedParcel> &parcels)
{
    using Outcome = InterventionSaveOutcome;
    if (const Outcome refusal = checkHarvest(input, work, parcels); refusal != Outcome::Saved)
        return refusal;

    const bool several = parcels.size() > 1;
    HarvestWork parcelWork = work;
    const auto build = [&](std::size_t i, int recordNo, int entryNo) -> std::optional<LinkedPair> {
        // Among several parcels each brings its own surface; a single one takes the text of the
        // box, which may differ from the parcel's.
        const QString surfaceText = several ? parcels[i].surface : work.number(box::Surface);
        const double surface = basic::parseNumber(surfaceText);
        // One copy serves all parcels, since the quantities restart from the per-hectare figures.
        // At 7.5 per hectare, a parcel of 4 ha gets 30 and the next, of 6 ha, gets 45.
        parcelWork.recomputeFor(surface);
        const auto times = timeIntegers(parcelWork.equipment.boxes.times);
        // Without usable time integers no pair is built for the parcel.
        if (!times)
            return std::nullopt;
        return harvestPair(input, parcelWork, parcels[i], surfaceText, surface, *times, recordNo,
                           entryNo);
    };
    const Outcome written = savedOutcome(writeLinked(harvest::Harvests, parcels.size(), build));
    // On success the boxes take the figures of the last parcel built; otherwise they keep what
    // they held.
    if (written == Outcome::Saved)
        work = parcelWork;
    return written;
}

bool closeCampaign(const std::vector<int> &cropPlanSlots, const QString &date,
                   const QString &yield)
{
    std::vector<int> closed;
    // Keeps only slots above 0: from 3, 0 and 7 it passes on 3 and 7, in that order.
    std::copy_if(cropPlanSlots.begin(), cropPlanSlots.end(), std::back_inserter(closed), [](int slot) { return slot > 0; });
    return storage::save([&] { return cropplan::writeHarvestClosing(closed, date, yield); });
}

} // namespace records
