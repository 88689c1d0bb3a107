/*
 * Saves operation records and their journal entries as one step. Both counters are read once, the
 * pairs are built in memory from consecutive numbers, and only then does storage::save() run the
 * writes. The caller supplies the content through `build`, while numbering, range checks and write
 * order stay here.
 */
#include "records/LinkedSave.h"

#include "records/JournalEntry.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"

#include <vector>

namespace records {

LinkedWrite writeLinked(const OperationFile &file, std::size_t count, const BuildPair &build,
                        const LinkedExtras &extras)
{
    const qint32 recordCount = storage::readCount(file.counter);
    const qint32 entryCount = storage::readCount(storage::subpath::JournalCounter);
    // Both numberings are checked for the whole batch, since either can run out first.
    if (!linksFit(recordCount, count) || !linksFit(entryCount, count))
        return LinkedWrite::OutOfRange;

    std::vector<storage::SlotRecord> records;
    std::vector<storage::SlotRecord> entries;
    records.reserve(count);
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // With the record counter at 120, three parcels get records 121, 122 and 123; the entries
        // count on from their own counter in the same way.
        const int recordNo = recordCount + int(i) + 1;
        const int entryNo = entryCount + int(i) + 1;
        std::optional<LinkedPair> pair = build(i, recordNo, entryNo);
        if (!pair)
            return LinkedWrite::OutOfRange;
        records.push_back({recordNo, std::move(pair->record)});
        entries.push_back({entryNo, std::move(pair->entry)});
    }

    if (extras.beforeWrite)
        extras.beforeWrite(records);
    // A failure puts back what was written: no counter counts records that
    // were not all written.
    const bool saved = storage::save([&] {
        return storage::RecordFile(file.records, file.slotLength).write(records)
               && storage::RecordFile(storage::subpath::Journal, JournalEntry::SlotLength).write(entries)
               && storage::writeCount(file.counter, recordCount + qint32(count))
               && storage::writeCount(storage::subpath::JournalCounter, entryCount + qint32(count))
               && (!extras.lastWrite || extras.lastWrite());
    });
    return saved ? LinkedWrite::Written : LinkedWrite::WriteFailed;
}

} // namespace records
