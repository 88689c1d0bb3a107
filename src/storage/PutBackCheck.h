#pragma once

#include "storage/PutBack.h"

#include <cstddef>

namespace storage {

// Whether putting back the `count` entries of a journal left behind, last
// first, may begin. Nothing is put back unless all of them can be.
// Damaged: they are not within what a save can have done: one cannot be
// read, or, played in the put-back's order, an entry makes a file larger
// than its size then plus the old bytes the journal still holds for that
// path.
// FileChanged: a file is no longer as the save left it, so that putting it
// back would undo what came after the save: a path reaches something other
// than a file, a folder or nothing (a symbolic link put in a file's place,
// a pipe), or through a symbolic link (a save records no path through one);
// played in the put-back's order, a file the save wrote holds, in some piece
// of what it wrote, neither what it wrote nor what was there before, or is
// larger than the save made it, or is missing though the save wrote over
// it; a file stands where the save found none, or where it deleted or moved
// one away. A file the save made where it had deleted one may still be the
// one it deleted: that deletion never reached the disk.
// Unverifiable: the files alone must tell whether the journal is the
// folder's own (`byFilesAlone`: its identity cannot), and putting it back
// would undo a move nothing vouches for. No checksum covers a move: a move
// to a hidden name (which only a save of this folder gives) is vouched for
// by that name standing; a move into a plain name only when the journal
// moved what stood there aside to a hidden name that stands now, as a
// restore does with each data folder.
struct PutBackCheck {
    enum class Verdict { Possible, Damaged, FileChanged, Unverifiable };
    Verdict verdict = Verdict::Possible;
    // The first file found changed, or where the move went; its full path.
    QString changedFile;
};
PutBackCheck checkPutBack(std::size_t count, const EntryAt &entryAt, bool byFilesAlone = false);

} // namespace storage
