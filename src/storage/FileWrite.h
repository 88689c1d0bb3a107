#pragma once

#include <QByteArrayView>
#include <QString>

class QFileDevice;

namespace storage {

// Replaces the whole file at `path` with `bytes`: they go to a temporary
// file in the same folder, every write and the flush are checked, the file
// is flushed to disk and its size checked, and only then does it take the
// old file's place. On any failure (a full disk among them) the old file is
// left untouched and false is returned. An empty path (a refused data path)
// is a failure.
bool replaceFile(const QString &path, QByteArrayView bytes);

// Writes `bytes` at the device's position; true only when all of them were
// written. Every write of storage goes through here.
bool writeAll(QFileDevice &device, QByteArrayView bytes);

// Flushes the device's buffer to the file, checked.
bool flushAll(QFileDevice &device);

} // namespace storage
