/*
 * Reads the live journal entries and operation records of a campaign, and builds the records that
 * mark a slot as deleted. Reading goes through forEachSlot() in slot order: scan() copies the
 * accepted slots, while forEachJournalEntry() shows them in place. Deleting overwrites a slot and
 * moves no other, so the numbers linking records and journal entries stay valid. The two sides
 * depend on each other: what the deleting functions clear must be what the filters test.
 */
#include "records/OperationFiles.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "records/HarvestRecord.h"
#include "records/InterventionRecord.h"
#include "records/JournalEntry.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/RecordScan.h"
#include "storage/SubPaths.h"
#include "storage/ZeroBytes.h"

#include <algorithm>

namespace records {

// Looks at the raw bytes, so a field filled with spaces counts as written. The field must lie
// wholly inside `slot`, as sliced() requires.
bool allZeroBytes(QByteArrayView slot, storage::TextField field)
{
    return storage::allZero(slot.sliced(field.offset, field.width));
}

namespace {

// Visits slots 1 to the counter, never past the file's end, in place.
template <typename Visit>
void forEachSlot(QStringView recordFile, QStringView counterFile, int slotLength, Visit visit)
{
    // The smaller of the two wins: a counter of 50 over a file of 48 slots visits 48.
    const int count = std::min<qint64>(storage::readCount(counterFile),
                                       storage::RecordFile(recordFile, slotLength).slotCount());
    // slot() is the last slot read, so it is tested before next() moves on: with a count of 3 it
    // passes at 0, 1 and 2, and slots 1, 2 and 3 are visited. A failed read ends the walk early.
    for (storage::RecordScan slot(recordFile, slotLength); slot.slot() < count && slot.next();)
        visit(slot);
}

// Reads slots 1 to the counter, never past the file's end, keeping those
// `keep` accepts, looked at in place.
template <typename Keep>
std::vector<NumberedRecord> scan(QStringView recordFile, QStringView counterFile, int slotLength,
                                 Keep keep)
{
    std::vector<NumberedRecord> kept;
    forEachSlot(recordFile, counterFile, slotLength, [&](const storage::RecordScan &slot) {
        if (keep(slot))
            kept.push_back({slot.slot(), slot.record()});
    });
    return kept;
}

// The first 7 characters of a selection entry are its parcel key; a shorter entry is taken whole.
// Duplicates merge in the set.
QSet<QString> parcelKeysOf(const QStringList &selectionEntries)
{
    QSet<QString> keys;
    for (const QString &entry : selectionEntries)
        keys.insert(entry.left(7));
    return keys;
}

// Whether an entry in place is live, of the campaign and of the selection.
class JournalFilter {
public:
    // An absent kind or selection sets no limit. A selection that is present but empty gives an
    // empty set, which lets no entry through.
    JournalFilter(qint16 campaign, const JournalSelection &selection)
        : m_campaign(campaign), m_kind(selection.kind),
          m_keys(selection.selectionEntries ? std::optional(parcelKeysOf(*selection.selectionEntries))
                                            : std::nullopt)
    {
    }

    bool operator()(const storage::RecordScan &entry) const
    {
        using J = JournalEntry;
        // A zero link or an unwritten kind marks a slot that is not live. These tests come first
        // because they need no text conversion.
        if (entry.get(J::Link) == 0 || allZeroBytes(entry.bytes(), J::Kind)
            || entry.get(J::Campaign) != m_campaign)
            return false;
        // Only the stored kind is trimmed, so the kind asked for must come without outer spaces.
        if (m_kind && basic::trimSpaces(entry.get(J::Kind)) != *m_kind)
            return false;
        return !m_keys || m_keys->contains(entry.get(J::ParcelKey));
    }

private:
    qint16 m_campaign;
    std::optional<QString> m_kind;
    std::optional<QSet<QString>> m_keys;
};

} // namespace

std::vector<NumberedRecord> readJournal(qint16 campaign, const JournalSelection &selection)
{
    return scan(storage::subpath::Journal, storage::subpath::JournalCounter, JournalEntry::SlotLength,
                JournalFilter(campaign, selection));
}

// The visitor sees the scan itself, which moves on to the next slot after the call, so it must
// copy whatever it wants to keep.
void forEachJournalEntry(qint16 campaign, const JournalSelection &selection,
                         const std::function<void(const storage::RecordScan &)> &visit)
{
    const JournalFilter keep(campaign, selection);
    forEachSlot(storage::subpath::Journal, storage::subpath::JournalCounter, JournalEntry::SlotLength,
                [&](const storage::RecordScan &entry) {
                    if (keep(entry))
                        visit(entry);
                });
}

std::vector<NumberedRecord> readOperations(const OperationFile &file, qint16 campaign)
{
    // The campaign first: most slots are of other campaigns.
    return scan(file.records, file.counter, file.slotLength, [&](const storage::RecordScan &record) {
        return record.get(file.campaign) == campaign && !allZeroBytes(record.bytes(), file.written)
               && basic::parseNumber(record.get(file.date)) > 0;
    });
}

std::vector<NumberedRecord> readInterventions(QStringView recordFile, QStringView counterFile,
                                              qint16 campaign)
{
    using R = InterventionRecord;
    // For interventions the title is the field whose zero bytes mean that the slot was never
    // written.
    return readOperations({recordFile, counterFile, R::SlotLength, R::Head.Campaign, R::Head.Date,
                           R::Title},
                          campaign);
}

bool isIrrigation(const storage::Record &interventionRecord)
{
    return basic::trimSpaces(interventionRecord.get(InterventionRecord::Family))
           == IrrigationFamily;
}

storage::Record deletedJournalEntry()
{
    storage::Record entry(JournalEntry::SlotLength);
    // Empty text in Kind does not bring the entry back: its link is still 0, which JournalFilter
    // refuses.
    entry.set(JournalEntry::Kind, u"");
    return entry;
}

storage::Record deletedInterventionRecord()
{
    using R = InterventionRecord;
    return deletedOperationRecord(R::SlotLength, {R::Head.Date, R::Family, R::Title});
}

// The campaign stays 0 unless it is among the blanks, so readOperations() passes over the slot for
// any real campaign.
storage::Record deletedOperationRecord(int slotLength, std::initializer_list<storage::TextField> blanks)
{
    storage::Record record(slotLength);
    for (const storage::TextField field : blanks)
        record.set(field, u"");
    return record;
}

// Starts from the stored record because only its first H::Length bytes are cleared; what follows
// them in the slot is kept. The fill has to come before the blank texts, or it would wipe them.
storage::Record deletedHarvestRecord(const storage::Record &stored)
{
    using H = HarvestRecord;
    storage::Record record = stored;
    record.fill(storage::TextField{0, H::Length}, '\0');
    for (const storage::TextField field : {H::Head.Date, H::Crop, H::HarvestType})
        record.set(field, u"");
    return record;
}

bool deleteJournalEntry(int slot)
{
    return storage::RecordFile(storage::subpath::Journal, JournalEntry::SlotLength)
        .write(slot, deletedJournalEntry());
}

bool deleteInterventionRecord(QStringView recordFile, int slot)
{
    return storage::RecordFile(recordFile, InterventionRecord::SlotLength)
        .write(slot, deletedInterventionRecord());
}

bool deleteHarvestRecord(QStringView recordFile, int slot)
{
    const storage::RecordFile file(recordFile, HarvestRecord::SlotLength);
    // The slot is read before it is written, unlike in the two deletions above, which need nothing
    // from the old content.
    return file.write(slot, deletedHarvestRecord(file.read(slot)));
}

} // namespace records
