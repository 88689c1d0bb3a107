#pragma once

#include "records/OperationGroups.h"
#include "storage/Record.h"

#include <QString>
#include <QStringView>

#include <array>

#include <cstddef>
#include <functional>
#include <optional>

namespace records {

// An operation's record file and the counter of its last slot.
struct OperationFile {
    QStringView records;
    QStringView counter;
    int slotLength;
};

// One parcel of a save: its operation record and its journal entry.
struct LinkedPair {
    storage::Record record;
    storage::Record entry;
};

// Who and when of one parcel of a save, as its record's head and its
// journal entry both hold them.
struct ParcelHead {
    qint16 campaign = 0;
    QString date;
    QString key; // "000_000"
    QString name;
    QString crop;
    QString group;
};

// The record's head: link to its entry, campaign, date, key and name.
void setHead(storage::Record &record, const OperationHead &head, const ParcelHead &parcel,
             int entryNo);
// The entry's fields every kind writes: link, campaign, date, parcel, crop,
// group, kind word, surface "0.00" and the reserved block.
storage::Record journalEntry(const ParcelHead &parcel, QStringView kindWord, int recordNo,
                             double surface);
// The work block's hour, six conditions (stage, soil, weather, temperature,
// hygrometry, wind) and observation.
void setConditions(storage::Record &record, const WorkBlock &work, const QString &hour,
                   const std::array<QString, 6> &conditions, const QString &observation);

enum class LinkedWrite {
    Written,
    // A record or journal number would pass 32767, or a pair did not build.
    OutOfRange,
    // A write failed: what came after it was not written.
    WriteFailed,
};

// Builds the pair of parcel i for the numbers it is given, each side holding
// the other's number; nullopt when a value does not fit its field.
using BuildPair = std::function<std::optional<LinkedPair>(std::size_t i, int recordNo, int entryNo)>;

// The numbering and writing every operation save shares: `count` records
// after the file's counter and as many journal entries after the journal's,
// all built before anything is written; then the records, the entries and
// the two counters, in that order; a failure stops there and puts back what
// was written.
LinkedWrite writeLinked(const OperationFile &file, std::size_t count, const BuildPair &build);

} // namespace records
