#include "records/InterventionSave.h"

#include "app/DateEntry.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "records/InterventionRecord.h"
#include "records/JournalEntry.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SaveUndo.h"
#include "storage/SubPaths.h"

#include <optional>

namespace records {

namespace {

// The four work integers of one parcel: times, or irrigation quantities.
std::optional<std::array<qint16, 4>> workIntegers(const InterventionWork &work, bool irrigation,
                                                  double surface)
{
    const auto whole = [](double value) { return basic::toInt16(value); };
    const auto &t = work.boxes.times;
    const double perHa = basic::parseNumber(work.boxes.numbers[box::QuantityPerHa]);
    const std::array<std::optional<qint16>, 4> values =
        irrigation ? std::array{whole(perHa), whole(0), whole(perHa * surface), whole(0)}
                   : std::array{whole(basic::parseNumber(t[0])), whole(basic::parseNumber(t[1])),
                                whole(basic::parseNumber(t[2])), whole(basic::parseNumber(t[3]))};
    std::array<qint16, 4> integers{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!values[i])
            return std::nullopt;
        integers[i] = *values[i];
    }
    return integers;
}

struct ParcelRecords {
    storage::Record record{InterventionRecord::SlotLength};
    storage::Record entry{JournalEntry::SlotLength};
};

ParcelRecords parcelRecords(const InterventionInput &input, const InterventionWork &work,
                            const RetainedParcel &parcel, const QString &surfaceText,
                            double surface, const std::array<qint16, 4> &integers, int recordNo,
                            int entryNo)
{
    using R = InterventionRecord;
    const auto &b = work.boxes;
    const OperationParcel operation{input.campaign, input.date, parcel};
    ParcelRecords out;

    storage::Record &r = out.record;
    writeHead(r, R::Head, qint16(entryNo), operation);
    r.set(R::Crop, parcel.crop);
    r.set(R::CropGroup, parcel.group);
    r.set(R::Family, input.family);
    r.set(R::Title, b.title);
    r.set(R::Equipment, b.equipment);
    r.set(R::Operator, input.operatorName);
    r.set(R::Prescriber, input.prescriber);
    writeWork(r, R::Work,
              {surfaceText, integers, b.numbers[box::UnitCost], b.numbers[box::CostPerHa],
               basic::formatNumber(basic::parseNumber(b.numbers[box::CostPerHa]) * surface, u"0.00"),
               input.hour, QStringList(input.conditions.begin(), input.conditions.end()),
               input.observation});
    R::Reserved.clear(r);

    out.entry = journalEntry(recordNo, operation, surface,
                             {kind::Intervention, input.family, b.title, b.equipment,
                              input.operatorName, input.prescriber});
    return out;
}

} // namespace

QStringView saveMessage(InterventionSaveOutcome outcome)
{
    switch (outcome) {
    case InterventionSaveOutcome::Saved: return {};
    case InterventionSaveOutcome::MissingDate: return inter::MissingDateText;
    case InterventionSaveOutcome::IncompleteData: return inter::IncompleteDataText;
    case InterventionSaveOutcome::NoParcel: return inter::NoParcelText;
    case InterventionSaveOutcome::OutOfRange: return inter::OutOfRangeText;
    case InterventionSaveOutcome::WriteFailed: return inter::WriteFailedText;
    }
    return {};
}

InterventionSaveOutcome saveIntervention(const InterventionInput &input, InterventionWork &work,
                                         const std::vector<RetainedParcel> &parcels)
{
    using Outcome = InterventionSaveOutcome;
    if (app::checkDateText(input.date) != app::DateEntry::Valid)
        return Outcome::MissingDate;
    if (basic::trimSpaces(work.boxes.title).isEmpty() || !(work.surface() > 0))
        return Outcome::IncompleteData;
    if (parcels.empty())
        return Outcome::NoParcel;

    const qint32 recordCount = storage::readCount(subpath::InterventionCounter);
    const qint32 entryCount = storage::readCount(subpath::JournalCounter);
    if (!linksFit(recordCount, parcels.size()) || !linksFit(entryCount, parcels.size()))
        return Outcome::OutOfRange;

    const bool irrigation = basic::trimSpaces(input.family) == IrrigationFamily;
    const bool several = parcels.size() > 1;
    InterventionWork parcelWork = work;
    std::vector<storage::SlotRecord> records;
    std::vector<storage::SlotRecord> entries;
    records.reserve(parcels.size());
    entries.reserve(parcels.size());
    for (std::size_t i = 0; i < parcels.size(); ++i) {
        const QString surfaceText =
            several ? parcels[i].surface : work.boxes.numbers[box::Surface];
        const double surface = basic::parseNumber(surfaceText);
        if (several) {
            parcelWork.totalFromTimePerHa(surface);
            parcelWork.costOn(surface);
        }
        const auto integers = workIntegers(parcelWork, irrigation, surface);
        if (!integers)
            return Outcome::OutOfRange;
        ParcelRecords both = parcelRecords(input, parcelWork, parcels[i], surfaceText, surface,
                                           *integers, recordCount + int(i) + 1,
                                           entryCount + int(i) + 1);
        records.push_back({recordCount + int(i) + 1, std::move(both.record)});
        entries.push_back({entryCount + int(i) + 1, std::move(both.entry)});
    }

    const qint32 lastRecord = recordCount + qint32(parcels.size());
    const qint32 lastEntry = entryCount + qint32(parcels.size());
    // A failure puts back what was written: no counter counts records that
    // were not all written.
    storage::SaveUndo undo;
    const bool written =
        storage::RecordFile(subpath::Interventions, InterventionRecord::SlotLength)
            .write(records)
        && storage::RecordFile(subpath::Journal, JournalEntry::SlotLength)
               .write(entries)
        && storage::writeCount(subpath::InterventionCounter, lastRecord)
        && storage::writeCount(subpath::JournalCounter, lastEntry);
    if (!written)
        return Outcome::WriteFailed;
    undo.commit();
    work = parcelWork;
    return Outcome::Saved;
}

} // namespace records
