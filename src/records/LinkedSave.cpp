#include "records/LinkedSave.h"

#include "basic/FormatPicture.h"
#include "records/JournalEntry.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SaveUndo.h"
#include "storage/SubPaths.h"

#include <vector>

namespace records {

namespace {

bool fitsLinks(qint64 count, std::size_t added)
{
    return count >= 0 && count + qint64(added) <= MaxLinkedRecordNo;
}

} // namespace

void setHead(storage::Record &record, const OperationHead &head, const ParcelHead &parcel,
             int entryNo)
{
    record.set(head.Link, qint16(entryNo));
    record.set(head.Campaign, parcel.campaign);
    record.set(head.Date, parcel.date);
    record.set(head.ParcelKey, parcel.key);
    record.set(head.ParcelName, parcel.name);
}

storage::Record journalEntry(const ParcelHead &parcel, QStringView kindWord, int recordNo,
                             double surface)
{
    using J = JournalEntry;
    storage::Record j(J::SlotLength);
    j.set(J::Link, qint16(recordNo));
    j.set(J::Campaign, parcel.campaign);
    j.set(J::Date, parcel.date);
    j.set(J::ParcelKey, parcel.key);
    j.set(J::ParcelName, parcel.name);
    j.set(J::Crop, parcel.crop);
    j.set(J::CropGroup, parcel.group);
    j.set(J::Kind, kindWord);
    j.set(J::Surface, basic::formatNumber(surface, u"0.00"));
    J::Reserved.clear(j);
    return j;
}

void setConditions(storage::Record &record, const WorkBlock &work, const QString &hour,
                   const std::array<QString, 6> &conditions, const QString &observation)
{
    record.set(work.Hour, hour);
    const std::array fields{work.CropStage,   work.SoilState,  work.Weather,
                            work.Temperature, work.Hygrometry, work.Wind};
    for (std::size_t i = 0; i < fields.size(); ++i)
        record.set(fields[i], conditions[i]);
    record.set(work.Observation, observation);
}

LinkedWrite writeLinked(const OperationFile &file, std::size_t count, const BuildPair &build)
{
    const qint32 recordCount = storage::readCount(file.counter);
    const qint32 entryCount = storage::readCount(subpath::JournalCounter);
    if (!fitsLinks(recordCount, count) || !fitsLinks(entryCount, count))
        return LinkedWrite::OutOfRange;

    std::vector<storage::SlotRecord> records;
    std::vector<storage::SlotRecord> entries;
    records.reserve(count);
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const int recordNo = recordCount + int(i) + 1;
        const int entryNo = entryCount + int(i) + 1;
        std::optional<LinkedPair> pair = build(i, recordNo, entryNo);
        if (!pair)
            return LinkedWrite::OutOfRange;
        records.push_back({recordNo, std::move(pair->record)});
        entries.push_back({entryNo, std::move(pair->entry)});
    }

    // A failure puts back what was written: no counter counts records that
    // were not all written.
    storage::SaveUndo undo;
    const bool written =
        storage::RecordFile(file.records, file.slotLength).write(records)
        && storage::RecordFile(subpath::Journal, JournalEntry::SlotLength).write(entries)
        && storage::writeCount(file.counter, recordCount + qint32(count))
        && storage::writeCount(subpath::JournalCounter, entryCount + qint32(count));
    if (!written)
        return LinkedWrite::WriteFailed;
    undo.commit();
    return LinkedWrite::Written;
}

} // namespace records
