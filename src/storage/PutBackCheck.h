#pragma once

#include "storage/SaveJournal.h"

#include <cstddef>
#include <functional>
#include <optional>

namespace storage {

// The entry at a rank of a journal, read from it again each time, so that a
// large journal is never held in memory whole.
using EntryAt = std::function<std::optional<UndoEntry>(std::size_t)>;

// Whether putting back the `count` entries of a journal left behind, last
// first, may begin. Nothing is put back unless all of them can be.
// Damaged: they are not within what a save can have done: one cannot be
// read, a path reaches something other than a file, a folder or nothing, or
// through a symbolic link, or, played in the put-back's order, an entry
// makes a file larger than its size then plus the old bytes the journal
// still holds for that path.
// FileChanged: a file is no longer as the save left it, so that putting it
// back would undo what came after the save: played in the put-back's order,
// a file the save wrote holds, in some piece of what it wrote, neither what
// it wrote nor what was there before, or is larger than the save made it,
// or is missing though the save wrote over it; a file stands where the save
// found none, or where it deleted or moved one away.
struct PutBackCheck {
    enum class Verdict { Possible, Damaged, FileChanged };
    Verdict verdict = Verdict::Possible;
    QString changedFile; // the first file found changed, its full path
};
PutBackCheck checkPutBack(std::size_t count, const EntryAt &entryAt);

} // namespace storage
