#pragma once

#include <QString>

namespace storage {

// Flushes to disk, true on success: the file at `path`, the whole file
// system it is on (one flush for many files), or a file open as `descriptor`
// (its data only). While a SkipDiskFlushScope lives, they do nothing.
bool flushFileToDisk(const QString &path);
bool flushFileSystemToDisk(const QString &path);
bool flushDataToDisk(int descriptor);

} // namespace storage
