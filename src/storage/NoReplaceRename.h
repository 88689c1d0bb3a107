#pragma once

#include <QString>

namespace storage {

// Gives the file or folder `from` the name `to` only while nothing stands at
// `to`, never replacing what stands there, even what another process made
// there a moment before, on every medium that can be written. Where the file
// system refuses the no-replace rename (NFS and many FUSE file systems:
// EINVAL, ENOSYS, EOPNOTSUPP), a file takes the new name by a second link,
// which fails where the name is taken, then loses the old one (stopped
// between the two, both names lead to the one file: sameFileUnderBothNames;
// the second step failing, the new name goes again). Where hard links are
// refused too (exFAT and FAT through FUSE, EPERM), and for a folder, the new
// name is claimed by an entry made there exclusively (an empty file, an
// empty folder), which fails where the name is taken, then the rename is
// made over that claim while it still stands (stopped between the two, the
// empty claim stays; the rename refused, it goes). Each step is a write of
// storage (WriteFault.h). False with the system's error in errno (EEXIST:
// the name is taken).
bool renameWithoutReplacing(const QString &from, const QString &to);

// Gives the file `from` a second name, `to`, by a hard link, never over a
// name that stands; false with the system's error in errno (EEXIST: the name
// is taken; EPERM, EOPNOTSUPP: no hard links there).
bool linkedUnder(const QString &from, const QString &to);

// Whether both names stand and lead to one file, links not followed: what a
// rename by a second link leaves when it is stopped between its two steps.
bool sameFileUnderBothNames(const QString &first, const QString &second);

} // namespace storage
