#pragma once

#include <QString>

namespace storage {

// Flushes to disk, true on success: the file at `path`, the whole file
// system it is on (one flush for many files), a folder's entries (files
// created, renamed or removed in it), or a file open as `descriptor` (its
// data only). While a SkipDiskFlushScope lives, they do nothing.
bool flushFileToDisk(const QString &path);
bool flushFileSystemToDisk(const QString &path);
bool flushFolderToDisk(const QString &path);
bool flushDataToDisk(int descriptor);

} // namespace storage
