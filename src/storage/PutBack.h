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
// or when it was never made; `changed` is set when a file had to change. A
// file that did not exist before the save is never deleted for it: one that
// stands there now was made by a later change, which puts it back itself.
// Running it again changes nothing more, so a put-back cut short can be run
// once more from the same entry.
bool putBack(const UndoEntry &entry, bool &changed);

// True when the two paths hold the same file, or files of the same bytes,
// neither reached through a symbolic link.
bool holdTheSame(const QString &first, const QString &second);

// True when putting the entry back renames something into place: the
// entries recorded after it were about what the rename takes away.
bool renamesBack(const UndoEntry &entry);

} // namespace storage
