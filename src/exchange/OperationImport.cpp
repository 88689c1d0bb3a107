/*
 * Imports the old operations in two phases. readOldOperations builds every record and journal
 * entry in memory and can refuse the whole import while no file has been touched; writeOperations
 * then replaces the operation files and adds the entries to the journal. Record and entry name
 * each other by number, and those numbers are known only at writing, so the pairs carry zero links
 * until then.
 */
#include "exchange/OperationImport.h"

#include "basic/NumberText.h"
#include "exchange/BlankRecord.h"
#include "exchange/ImportCounts.h"
#include "records/JournalEntry.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <QHash>
#include <QSet>

#include <cmath>

namespace exchange {

namespace {

using records::JournalEntry;

// Writes what all kinds share, the heads of record and entry, so that a convert function has only
// its own fields to fill. The record length must not exceed the slot length.
records::LinkedPair headedPair(const OperationDescription &description, const storage::Record &old,
                               const ImportedCropState &state)
{
    // Blanks over the record; zero bytes past it, in the slot's tail.
    records::LinkedPair pair{storage::Record(description.file.slotLength), blankRecord(JournalEntry::Length)};
    pair.record.fill(storage::TextField{0, description.recordLength}, ' ');
    const records::OperationHead &head = description.head;
    pair.record.set(head.Link, 0);
    pair.record.set(head.Campaign, state.campaign);
    pair.record.set(head.Date, old.get(description.date));
    pair.record.set(head.ParcelKey, state.parcelKey);
    pair.record.set(head.ParcelName, old.get(description.parcelName));
    pair.entry.set(JournalEntry::Link, 0);
    pair.entry.set(JournalEntry::Campaign, state.campaign);
    pair.entry.set(JournalEntry::Date, old.get(description.date));
    pair.entry.set(JournalEntry::ParcelKey, state.parcelKey);
    pair.entry.set(JournalEntry::ParcelName, old.get(description.parcelName));
    pair.entry.set(JournalEntry::Kind, description.kind);
    JournalEntry::Reserved.clear(pair.entry);
    return pair;
}

} // namespace

OperationImports readOldOperations(const std::vector<OperationDescription> &descriptions,
                                   const CropStateImport &cropStates, const ImportLinks &links)
{
    // Holds pointers into cropStates, which must stay unchanged while the operations are read.
    QHash<int, const ImportedCropState *> stateByOldNo;
    for (const ImportedCropState &state : cropStates.states)
        stateByOldNo.insert(state.oldNo, &state);
    OperationImports imports;
    // The entries are added to the journal that already exists, so its present count is where the
    // limit check starts.
    qint64 entries = storage::readCount(storage::subpath::JournalCounter);
    for (const OperationDescription &description : descriptions) {
        OperationImport &step = imports.steps.emplace_back();
        step.description = &description;
        const int count = oldRecordCount(description.oldCounter, description.oldRecords, description.oldSlotLength);
        storage::RecordReader reader(description.oldRecords, description.oldSlotLength);
        while (reader.next() && reader.slot() <= count) {
            const storage::Record &old = reader.record();
            if (old.get(description.date) == u"**********")
                continue;
            // Checked while still a double, since converting one outside the range of int is
            // undefined. 0, -3 and 12.5 find no state and the operation is counted as skipped;
            // deleted operations, passed over above, are not.
            const double stateNo = basic::parseNumber(old.get(description.cropStateNo));
            const ImportedCropState *state = stateNo >= 1 && stateNo <= LargestImportNumber
                                                     && stateNo == std::floor(stateNo)
                                                 ? stateByOldNo.value(int(stateNo))
                                                 : nullptr;
            if (!state) {
                ++step.skipped;
                continue;
            }
            records::LinkedPair pair = headedPair(description, old, *state);
            // One number that does not fit ends the whole import. The steps read so far are
            // returned too, so refused is what tells this result from a complete one.
            if (!description.convert({old, reader.slot(), *state, links}, pair.record, pair.entry)) {
                imports.refused = {description.oldRecords, reader.slot()};
                return imports;
            }
            step.pairs.push_back(std::move(pair));
        }
        // Records and entries link through 16-bit numbers.
        entries += qint64(step.pairs.size());
        // With 300 entries in the journal, steps of 200 and 150 bring the sum to 500, then 650. As
        // every operation counts, the record numbers of each single file stay within the limit as
        // well.
        if (entries > LargestImportNumber) {
            imports.refused = {description.oldRecords};
            return imports;
        }
    }
    return imports;
}

// Steps are written in order, and those written before a failure stay in place.
bool writeOperations(const OperationImports &imports)
{
    QSet<QStringView> started;
    for (const OperationImport &step : imports.steps) {
        const OperationDescription &description = *step.description;
        // Written anew: no former slot stays past the imported ones. Steps
        // sharing a file (the treatment families) number on in it.
        if (!started.contains(description.file.records)
            && (!storage::rewriteRecordFile(description.file.records, description.file.slotLength, {})
                || !storage::writeCount(description.file.counter, 0)))
            return false;
        started.insert(description.file.records);
        const auto build = [&](std::size_t i, int recordNo, int entryNo) {
            // Copied because the imports are const; the links are set in the copy.
            records::LinkedPair pair = step.pairs[i];
            // Neither cast can lose digits, as the reading has already held the numbers to the
            // limit.
            pair.record.set(description.head.Link, qint16(entryNo));
            pair.entry.set(JournalEntry::Link, qint16(recordNo));
            return std::optional(std::move(pair));
        };
        if (records::writeLinked(description.file, step.pairs.size(), build) != records::LinkedWrite::Written)
            return false;
    }
    return true;
}

} // namespace exchange
