#pragma once

#include "storage/SaveJournal.h"

#include <cstddef>
#include <functional>
#include <optional>

namespace storage {

// The entry at a rank of a journal, read from it again each time, so that a
// large journal is never held in memory whole.
using EntryAt = std::function<std::optional<UndoEntry>(std::size_t)>;

// Whether the `count` entries of a journal left behind stay within what a
// save can have done, so that putting them back, last first, may begin:
// every one can be read; each path reaches a file, a folder or nothing,
// through no symbolic link; and, played in the put-back's order, no entry
// makes a file larger than its size then plus the old bytes the journal
// still holds for that path. Nothing is put back unless all of them can be.
bool mayPutBack(std::size_t count, const EntryAt &entryAt);

} // namespace storage
