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

storage::Record sowingRecord(const SowingInput &input, const SowingBoxes &b, const QString &key,
                             const RetainedParcel &parcel, const QString &surfaceText,
                             const std::array<qint16, 4> &times, int seedNo, int entryNo)
{
    using R = SowingRecord;
    storage::Record r(R::SlotLength);
    r.set(R::Head.Link, qint16(entryNo));
    r.set(R::Head.Campaign, input.campaign);
    r.set(R::Head.Date, input.date);
    r.set(R::Head.ParcelKey, key);
    r.set(R::Head.ParcelName, parcel.name);
    r.set(R::CropGroup, parcel.group);
    r.set(R::SeedNo, qint16(seedNo));
    r.set(R::GnisCode, b.gnis);
    r.set(R::Family, b.names[0]);
    r.set(R::Crop, b.names[1]);
    r.set(R::Variety, b.names[2]);
    r.set(R::Equipment, b.equipment);
    r.set(R::Operator, input.operatorName);
    r.set(R::Prescriber, b.prescriber);
    const WorkBlock &w = R::Work;
    r.set(w.Surface, surfaceText);
    r.set(w.HoursPerHa, times[0]);
    r.set(w.MinutesPerHa, times[1]);
    r.set(w.TotalHours, times[2]);
    r.set(w.TotalMinutes, times[3]);
    r.set(w.HourlyCost, b.numbers[box::UnitCost]);
    r.set(w.CostPerHa, b.numbers[box::CostPerHa]);
    r.set(w.Cost, b.numbers[box::Cost]);
    r.set(w.Hour, input.hour);
    const std::array conditionFields{w.SoilState, w.Weather, w.Temperature, w.Hygrometry, w.Wind};
    for (std::size_t i = 0; i < conditionFields.size(); ++i)
        r.set(conditionFields[i], input.conditions[i]);
    r.set(w.Observation, b.observation);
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

storage::Record journalEntry(const SowingInput &input, const SowingBoxes &b, const QString &key,
                             const RetainedParcel &parcel, double surface, int recordNo)
{
    using J = JournalEntry;
    storage::Record j(J::SlotLength);
    j.set(J::Link, qint16(recordNo));
    j.set(J::Campaign, input.campaign);
    j.set(J::Date, input.date);
    j.set(J::ParcelKey, key);
    j.set(J::ParcelName, parcel.name);
    j.set(J::Crop, parcel.crop);
    j.set(J::CropGroup, parcel.group);
    j.set(J::Kind, kind::Sowing);
    j.set(J::Type, b.names[1]);
    j.set(J::Title, b.names[2]);
    j.set(J::SecondTitle, b.equipment);
    j.set(J::Operator, input.operatorName);
    j.set(J::Prescriber, b.prescriber);
    j.set(J::Surface, basic::formatNumber(surface, u"0.00"));
    J::Reserved.clear(j);
    return j;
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
        const QString key = basic::trimSpaces(parcel.islet) + u'_' + basic::trimSpaces(parcel.parcel);
        const int recordNo = recordCount + int(i) + 1;
        const int entryNo = entryCount + int(i) + 1;
        records.push_back({recordNo, sowingRecord(input, parcelWork.boxes, key, parcel, surfaceText,
                                                  *times, seedNo, entryNo)});
        entries.push_back({entryNo, journalEntry(input, parcelWork.boxes, key, parcel, surface,
                                                 recordNo)});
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
    work = parcelWork;
    return Outcome::Saved;
}

} // namespace records
