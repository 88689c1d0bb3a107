#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

class QFileDevice;

namespace storage {

// Replaces the whole file at `path` with `bytes`. In a save, the file is
// held and written when the save commits, in place behind its journal
// (SaveUndo). Outside a save, only a lone file (LoneFiles.h) is replaced:
// the bytes go to a temporary file in the same folder, every write and the
// flush are checked, the file is flushed to disk and its size checked, and
// only then does it take the old file's place, that rename flushed to disk
// with its folder. On any failure before the rename (a full disk among them)
// the old file is left untouched and false is returned; a rename that could
// not be made sure on the disk is a failure too, the new file in place but
// the old one back after a power cut. An empty path (a refused data path) is
// a failure.
bool replaceFile(const QString &path, QByteArrayView bytes);

// One file of a batch replacement.
struct FileBytes {
    QString path;
    QByteArray bytes;
};

// Replaces every file as replaceFile does; a batch of several is a save's
// (outside one, only a FixtureWriteScope lets it through, every file flushed
// before the first rename). A file that already holds exactly its bytes is
// left as it is.
bool replaceFiles(const std::vector<FileBytes> &files);

// For data thrown away afterwards (a benchmark's farm), or never read back
// after a power cut (a test): while a scope is alive, nothing is flushed to
// disk, which on a busy disk costs far more than the writes; every other
// check stays. Scopes nest.
class SkipDiskFlushScope {
public:
    SkipDiskFlushScope();
    ~SkipDiskFlushScope();
    SkipDiskFlushScope(const SkipDiskFlushScope &) = delete;
    SkipDiskFlushScope &operator=(const SkipDiskFlushScope &) = delete;
};

// Writes `bytes` at the device's position; true only when all of them were
// written. Every write of storage goes through here.
bool writeAll(QFileDevice &device, QByteArrayView bytes);

// Flushes the device's buffer to the file, checked.
bool flushAll(QFileDevice &device);

} // namespace storage
