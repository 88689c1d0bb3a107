#pragma once

#include "storage/SaveJournal.h"

#include <QHash>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace storage {

// The entry with each path made one that reaches its file through no
// symbolic link, the links on the way resolved; no value when a path leads
// out of the program folder. What a save records, so that its put-back
// needs no link.
std::optional<UndoEntry> withoutLinks(const UndoEntry &entry);

// The paths an entry names: the file, its kept copy, a move's two ends.
QStringList pathsOf(const UndoEntry &entry);

// The copies a save kept of the files it replaced or deleted, by the path
// of each file, as its entries say them (noteKeptCopy).
using KeptCopies = QHash<QString, QStringList>;
void noteKeptCopy(const UndoEntry &entry, KeptCopies &copies);
// Whether the file the entry says its save made, where it had deleted the
// one there, is still that one, as one of the copies it kept holds it
// (`sameFile`): that deletion never reached the disk, nor anything of the
// entry, which has nothing to put back.
bool stillTheFileDeleted(const KeptSlots &kept, const KeptCopies &copies,
                         const std::function<bool(const QString &copy, const QString &path)> &sameFile);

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

// Whether a path's last name is hidden, as only the program's own entries
// beside the data are.
bool isHiddenName(const QString &path);
// Whether a move is between two hidden names: the program's own entries,
// which may be symbolic links (an identity file set aside as it stood); the
// move renames the link, never what it leads to.
bool movesAHiddenEntry(const MovedEntry &moved);

// The entry at a rank of a journal, read from it again each time, so that a
// large journal is never held in memory whole.
using EntryAt = std::function<std::optional<UndoEntry>(std::size_t)>;

// Puts back the entries of `journal` (beginning at `offsets`) from `first`
// on, last first, then what was put back reaches the disk, each file and
// folder by its own descriptor. Before an entry that renames something back
// into place, what was put back after it reaches the disk and leaves the
// journal: run again after a power cut, the put-back never writes an entry
// meant for what the rename takes away. False, the call that failed noted
// (FailedCall.h), when one could not be put back.
bool putBackEntries(SaveJournal &journal, const std::vector<qint64> &offsets, std::size_t first,
                    const EntryAt &entryAt, bool &changed);

} // namespace storage
