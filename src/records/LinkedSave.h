#pragma once

#include "storage/RecordFile.h"

#include <QStringView>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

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

// What a save adds to the shared write: a last look at the built records
// before anything is written, and a write of its own after the counters
// (false: failed).
struct LinkedExtras {
    std::function<void(std::vector<storage::SlotRecord> &records)> beforeWrite;
    std::function<bool()> lastWrite;
};

// The numbering and writing every operation save shares: `count` records
// after the file's counter and as many journal entries after the journal's,
// all built before anything is written; then the records, the entries, the
// two counters and the extra write, in that order; a failure stops there
// and puts back what was written.
LinkedWrite writeLinked(const OperationFile &file, std::size_t count, const BuildPair &build,
                        const LinkedExtras &extras = {});

} // namespace records
