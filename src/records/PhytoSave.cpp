#include "records/PhytoSave.h"

#include "app/DateEntry.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "catalogues/PhytoProductRecord.h"
#include "records/JournalEntry.h"
#include "records/LinkedSave.h"
#include "records/OperationStores.h"
#include "records/PhytoProducts.h"
#include "records/PhytoRecord.h"
#include "records/ProductStock.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <optional>

namespace records {

namespace {

using T = PhytoRecord;

// True when every limit fits its 16-bit field.
bool limitsFit(const InputForm &b)
{
    for (const int limit : phyto::LimitBoxes)
        if (!basic::toInt16(boxValue(b.numbers[std::size_t(limit)])))
            return false;
    return true;
}

// The work times of a parcel: the time per hectare as the boxes show it and
// the total on the parcel's surface.
TimeBoxes parcelTimes(const TimeBoxes &times, double surface)
{
    TimeBoxes onParcel{times[box::HoursPerHa], times[box::MinutesPerHa], {}, {}};
    showTime(onParcel[box::TotalHours], onParcel[box::TotalMinutes],
             totalMinutesOn(boxValue(times[box::HoursPerHa]), boxValue(times[box::MinutesPerHa]),
                            surface));
    return onParcel;
}

} // namespace

QString phytoSaveMessage(InterventionSaveOutcome outcome)
{
    if (outcome == InterventionSaveOutcome::NoParcel)
        return phyto::NoParcelText.toString();
    return saveMessage(outcome, phyto::WriteFailedText);
}

InterventionSaveOutcome saveTreatment(const PhytoInput &input, PhytoWork &work,
                                      const std::vector<PhytoParcel> &parcels)
{
    using Outcome = InterventionSaveOutcome;
    using Product = catalogues::PhytoProductRecord;
    if (parcels.empty())
        return Outcome::NoParcel;
    if (app::checkDateText(work.boxes.date) != app::DateEntry::Valid)
        return Outcome::MissingDate;
    const catalogues::PhytoFamily *family = phytoFamily(input.family);
    // Read now, so that purchases and other treatments since the pick count.
    std::optional<storage::Record> product =
        family ? readPhytoProduct(*family, work.productNo) : std::nullopt;
    if (!product || basic::trimSpaces(work.boxes.names[0]).isEmpty() || !(work.surface() > 0))
        return Outcome::IncompleteData;
    if (!limitsFit(work.boxes) || work.boxes.mixSequence < 0 || work.boxes.mixSequence > MaxLinkedRecordNo)
        return Outcome::OutOfRange;

    const InputForm &b = work.boxes;
    const std::vector<QString> surfaces = treatmentSurfaces(parcels, b);
    const auto build = [&](std::size_t i, int recordNo, int entryNo) -> std::optional<LinkedPair> {
        const PhytoParcel &parcel = parcels[i];
        const QString &surfaceText = surfaces[i];
        const double surface = boxValue(surfaceText);
        const TimeBoxes times = parcelTimes(b.times, surface);
        if (!timeIntegers(times))
            return std::nullopt;
        const InputForm onParcel = entryParcelForm(TreatmentFields, b, surfaceText, times);
        const OperationParcel operation{input.campaign, b.date, parcel.parcel};
        storage::Record record(T::SlotLength);
        writeHead(record, T::Head, qint16(entryNo), operation);
        record.set(T::CropGroup, operation.parcel.group);
        record.set(T::ProductNo, qint16(work.productNo));
        record.set(T::Family, input.family);
        storeTreatment(record, input.campaign, onParcel, {});
        return LinkedPair{std::move(record),
                          journalEntry(recordNo, operation, surface,
                                       {kind::Phyto, input.family, b.names[0], b.equipment,
                                        b.operatorName, b.prescriber})};
    };
    QString stock;
    LinkedExtras extras;
    extras.beforeWrite = [&](std::vector<storage::SlotRecord> &records) {
        // The panel changes the surface without recomputing the total
        // quantity, so several parcels count what their records hold.
        stock = catalogues::moveStock(*product, catalogues::phytoStockCard(*family), -takenQuantity(b, surfaces));
        for (storage::SlotRecord &record : records)
            record.record.set(T::StockAfter, stock);
    };
    // The product goes last: a stock is never lowered for a treatment not
    // recorded. Only the stock changes; the record's other bytes stay.
    extras.lastWrite = [&] {
        return storage::RecordFile(family->products, Product::SlotLength)
            .writeHead(work.productNo, *product, Product::Length);
    };
    const OperationFile treatments{storage::subpath::Treatments, storage::subpath::TreatmentCounter, T::SlotLength};
    const Outcome written = savedOutcome(writeLinked(treatments, parcels.size(), build, extras));
    if (written == Outcome::Saved)
        work.boxes.stock = stock;
    return written;
}

} // namespace records
