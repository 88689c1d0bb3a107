/*
 * Turns the intervention boxes and the retained parcels into linked pairs, one operation record
 * and one journal entry per parcel. saveIntervention first refuses bad input, then hands
 * writeLinked a callback that builds the pair for a given parcel and its two numbers. The callback
 * works on a copy of the boxes, which reaches the caller only after a successful write. The
 * outcome is an enum value, which saveMessage turns into the text to show.
 */
#include "records/InterventionSave.h"

#include "app/DateEntry.h"
#include "app/SaveRefusal.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "records/OperationStores.h"

#include <optional>

namespace records {

namespace {

// The four work integers of one parcel: times, or irrigation quantities.
std::optional<std::array<qint16, 4>> workIntegers(const InterventionWork &work, bool irrigation,
                                                  double surface)
{
    // Irrigation puts quantities in the slots that otherwise hold hours and minutes: 30 per
    // hectare on 2.5 ha is stored as 30, 0, 75, 0.
    if (!irrigation)
        return timeIntegers(work.boxes.times);
    const auto whole = [](double value) { return basic::toInt16(value); };
    const double perHa = basic::parseNumber(work.boxes.numbers[box::QuantityPerHa]);
    const std::array<std::optional<qint16>, 4> values{whole(perHa), whole(0), whole(perHa * surface),
                                                      whole(0)};
    std::array<qint16, 4> integers{};
    // One value that does not fit rejects the whole set: 20000 per hectare on 2 ha makes 40000,
    // above the 16-bit limit of 32767.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!values[i])
            return std::nullopt;
        integers[i] = *values[i];
    }
    return integers;
}

// Builds both halves of a link: the record takes entryNo, the entry takes recordNo. The cost is
// worked out again from the cost per hectare, so the Cost box is not read here. `surfaceText` and
// `surface` must be the same figure, since the record gets the text and the entry the number.
LinkedPair parcelRecords(const InterventionInput &input, const InterventionWork &work,
                         QStringView kindWord, const RetainedParcel &parcel, const QString &surfaceText,
                            double surface, const std::array<qint16, 4> &integers, int recordNo,
                            int entryNo)
{
    using R = InterventionRecord;
    const auto &b = work.boxes;
    const OperationParcel operation{input.campaign, input.date, parcel};
    LinkedPair out{storage::Record(R::SlotLength), storage::Record()};

    storage::Record &r = out.record;
    // The cast narrows without a check, so entryNo must already fit 16 bits.
    writeHead(r, R::Head, qint16(entryNo), operation);
    r.set(R::Crop, parcel.crop);
    r.set(R::CropGroup, parcel.group);
    r.set(R::Family, input.family);
    R::Reserved.clear(r);
    // The cost worked out on the parcel's surface, where a correction stores its box.
    const CorrectionWork onParcel{{b.numbers[box::UnitCost], b.numbers[box::CostPerHa],
                                   moneyText(boxValue(b.numbers[box::CostPerHa]) * surface), surfaceText},
                                  b.times,
                                  work.irrigation,
                                  {}};
    // The campaign goes in as a number, so the line's own campaign text stays empty.
    storeIntervention(r, input.campaign,
                      {{}, input.date, b.title, b.equipment, input.operatorName, input.prescriber, onParcel,
                       input.hour, input.conditions, input.observation},
                      integers);

    out.entry = journalEntry(recordNo, operation, surface,
                             {kindWord, input.family, b.title, b.equipment,
                              input.operatorName, input.prescriber});
    return out;
}

} // namespace

QString saveMessage(InterventionSaveOutcome outcome, QStringView writeFailed)
{
    switch (outcome) {
    case InterventionSaveOutcome::Saved: return {};
    case InterventionSaveOutcome::MissingDate: return inter::MissingDateText.toString();
    case InterventionSaveOutcome::IncompleteData: return inter::IncompleteDataText.toString();
    case InterventionSaveOutcome::NoParcel: return inter::NoParcelText.toString();
    case InterventionSaveOutcome::OutOfRange: return inter::OutOfRangeText.toString();
    case InterventionSaveOutcome::WriteFailed: return app::failedSaveText(writeFailed);
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

InterventionSaveOutcome saveIntervention(const InterventionInput &input, InterventionWork &work,
                                         const std::vector<RetainedParcel> &parcels,
                                         const InterventionTarget &target)
{
    using Outcome = InterventionSaveOutcome;
    if (app::checkDateText(input.date) != app::DateEntry::Valid)
        return Outcome::MissingDate;
    // Written as a negation so that a surface that is not a number is refused along with zero and
    // negative ones.
    if (basic::trimSpaces(work.boxes.title).isEmpty() || !(work.surface() > 0))
        return Outcome::IncompleteData;
    if (parcels.empty())
        return Outcome::NoParcel;

    const bool irrigation = basic::trimSpaces(input.family) == IrrigationFamily;
    const bool several = parcels.size() > 1;
    // The per-parcel totals are computed on this copy, so a refused or failed save leaves the
    // caller's boxes as they were.
    InterventionWork parcelWork = work;
    const auto build = [&](std::size_t i, int recordNo, int entryNo) -> std::optional<LinkedPair> {
        const QString surfaceText =
            several ? parcels[i].surface : work.boxes.numbers[box::Surface];
        const double surface = basic::parseNumber(surfaceText);
        // Total time and cost are derived afresh from the per-hectare boxes, so nothing carries
        // over between parcels: 12.00 per hectare gives 24.00 on 2 ha, then 42.00 on 3.5 ha. A
        // single parcel keeps the total time as it stands in the boxes.
        if (several) {
            parcelWork.totalFromTimePerHa(surface);
            parcelWork.costOn(surface);
        }
        const auto integers = workIntegers(parcelWork, irrigation, surface);
        if (!integers)
            return std::nullopt;
        return parcelRecords(input, parcelWork, target.kind, parcels[i], surfaceText, surface,
                             *integers, recordNo, entryNo);
    };
    const Outcome written = savedOutcome(writeLinked(target.file, parcels.size(), build));
    if (written == Outcome::Saved)
        work = parcelWork;
    return written;
}

// Covers what writeLinked can report; a missing date, incomplete data or no parcel is settled
// earlier, in saveIntervention.
InterventionSaveOutcome savedOutcome(LinkedWrite written)
{
    switch (written) {
    case LinkedWrite::OutOfRange: return InterventionSaveOutcome::OutOfRange;
    case LinkedWrite::WriteFailed: return InterventionSaveOutcome::WriteFailed;
    case LinkedWrite::Written: break;
    }
    return InterventionSaveOutcome::Saved;
}

} // namespace records
