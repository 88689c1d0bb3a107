#pragma once

#include "storage/Record.h"

#include <QStringView>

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
