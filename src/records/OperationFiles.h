#pragma once

#include "storage/Record.h"
#include "storage/RecordScan.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace records {

// True when a text field holds only NUL bytes: a field no save has written.
bool allZeroBytes(QByteArrayView slot, storage::TextField field);
inline bool allZeroBytes(const storage::Record &record, storage::TextField field)
{
    return allZeroBytes(QByteArrayView(record.bytes()), field);
}

// The written fields of a run, blanks trimmed: a field of blanks gives an
// empty item, a field never written none.
template <std::size_t N>
QStringList writtenItems(const storage::Record &record, const std::array<storage::TextField, N> &fields)
{
    QStringList items;
    for (const storage::TextField field : fields)
        if (!allZeroBytes(record, field))
            items.push_back(record.trimmed(field));
    return items;
}

// One live record of a scan, with its slot number.
struct NumberedRecord {
    int slot = 0;
    storage::Record record;
};

// What a journal scan keeps besides the campaign: entries of one kind word
// (none: every kind) and of the parcels whose keys begin the selection
// entries (none: every parcel).
struct JournalSelection {
    std::optional<QString> kind;
    std::optional<QStringList> selectionEntries;
};

// The entries of slots 1 to the journal counter (capped by the file) that
// are live (link not 0, kind written) and of the campaign, in slot order.
std::vector<NumberedRecord> readJournal(qint16 campaign, const JournalSelection &selection = {});
// The same entries looked at in place, for a scan that keeps none of them:
// `visit` sees each while the scan stands on it.
void forEachJournalEntry(qint16 campaign, const JournalSelection &selection,
                         const std::function<void(const storage::RecordScan &)> &visit);

// An operation record file: its counter, its slot length and, for a scan,
// where its date and campaign stand and a field that is all NUL bytes in a
// slot never written (a save needs only the first three).
struct OperationFile {
    QStringView records;
    QStringView counter;
    int slotLength;
    storage::Int16Field campaign{};
    storage::TextField date{};
    storage::TextField written{};
};

// The records of slots 1 to the counter, never past the file's end, that are
// live (date reading above 0, `written` field written) and of the campaign.
std::vector<NumberedRecord> readOperations(const OperationFile &file, qint16 campaign);

// The records of Enreg/K7Inter.fic or Enreg/K7Divers.fic, slots 1 to their
// counter, that are live (date reading above 0, title written) and of the
// campaign.
std::vector<NumberedRecord> readInterventions(QStringView recordFile, QStringView counterFile,
                                              qint16 campaign);

// True when the record's family, blanks trimmed, is "Irrigation": its work
// integers are then quantities.
bool isIrrigation(const storage::Record &interventionRecord);

// What a deleted operation leaves in its slots: an entry of link 0,
// campaign 0 and a blank kind, every other byte 0; a record of campaign 0
// with blank date, family and title, every other byte 0.
storage::Record deletedJournalEntry();
storage::Record deletedInterventionRecord();
// A sowing or a treatment: the same, with its date and two names blank.
storage::Record deletedOperationRecord(int slotLength, std::initializer_list<storage::TextField> blanks);
// A harvest: campaign 0, blank date, crop and harvest type, every other byte
// of the record 0; the slot's bytes past the record stay as `stored` holds them.
storage::Record deletedHarvestRecord(const storage::Record &stored);

// The two writes of a deletion, in place; the counters stay. True on success.
bool deleteJournalEntry(int slot);
bool deleteInterventionRecord(QStringView recordFile, int slot);
bool deleteHarvestRecord(QStringView recordFile, int slot);

} // namespace records
