#pragma once

#include "storage/SaveJournal.h"

#include <optional>

namespace storage {

// The entry with each path made one that reaches its file through no
// symbolic link, the links on the way resolved; no value when a path leads
// out of the program folder. What a save records, so that its put-back
// needs no link.
std::optional<UndoEntry> withoutLinks(const UndoEntry &entry);

// Puts one change back, never through a symbolic link: true once it is back,
// or when it was never made; `changed` is set when a file had to change.
// Running it again changes nothing more, so a put-back cut short can be run
// once more from the same entry.
bool putBack(const UndoEntry &entry, bool &changed);

// True when putting the entry back renames something into place: the
// entries recorded after it were about what the rename takes away.
bool renamesBack(const UndoEntry &entry);

} // namespace storage
