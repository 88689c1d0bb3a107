#pragma once

#include <QString>

namespace storage {

// Gives the file or folder `from` the name `to` only while nothing stands at
// `to`, never replacing what stands there, even what another process made
// there a moment before. Where the file system refuses the no-replace rename
// (NFS and many FUSE file systems: EINVAL, ENOSYS, EOPNOTSUPP), a file takes
// the new name by a second link, which fails where the name is taken, then
// loses the old one (stopped between the two, both names lead to the one
// file: sameFileUnderBothNames); a folder takes it by an empty folder made
// there, which fails where the name is taken, then replaced by the rename
// (stopped between the two, that empty folder stays). Each step is a write of
// storage (WriteFault.h). False with the system's error in errno (EEXIST: the
// name is taken).
bool renameWithoutReplacing(const QString &from, const QString &to);

// Whether both names stand and lead to one file, links not followed: what a
// rename by a second link leaves when it is stopped between its two steps.
bool sameFileUnderBothNames(const QString &first, const QString &second);

} // namespace storage
