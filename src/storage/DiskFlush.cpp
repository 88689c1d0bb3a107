#include "storage/DiskFlush.h"

#include "storage/DescriptorIo.h"
#include "storage/FailedCall.h"
#include "storage/FileWrite.h"
#include "storage/PowerCut.h"
#include "storage/ProgramFolder.h"
#include "storage/WriteFault.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace storage {

namespace {

int skipDiskFlushScopes = 0;

// The most files flushed at once: enough that the flushes of a save of
// hundreds of files wait together for a few commits and disk cache flushes,
// under another program's writes as well (the note on every parcel of the
// large farm in bench_busy_disk).
constexpr qsizetype FlushesAtOnce = 64;

bool dataFlushed(int descriptor)
{
    heardFileFlush(descriptor);
    return skipDiskFlushScopes > 0 || ::fdatasync(descriptor) == 0;
}

bool entriesFlushed(int descriptor)
{
    heardFolderFlush(descriptor);
    return skipDiskFlushScopes > 0 || ::fsync(descriptor) == 0;
}

// Flushes what `path` names through a descriptor of its own; a path gone
// is flushed when `goneIsFlushed`: nothing of it is left to reach the disk.
// A failure is noted (FailedCall.h).
bool flushedThrough(const QString &path, int flags, bool (*flush)(int), bool goneIsFlushed)
{
    const Descriptor descriptor(::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC));
    if (!descriptor.isOpen())
        return (goneIsFlushed && errno == ENOENT) || failedCall(path);
    return flush(descriptor.get()) || failedCall(path);
}

// The program folder holds the journal: its entries are the journal's.
DiskCall folderFlushCall(const QString &path)
{
    return path == programFolder() ? DiskCall::FolderFlush : DiskCall::DataFlush;
}

bool folderFlushed(const QString &path, bool goneIsFlushed)
{
    const DiskCall call = folderFlushCall(path);
    noteDiskCall(call);
    if (!flushMayProceed(call))
        return failedCall(path);
    return flushedThrough(path, O_RDONLY | O_DIRECTORY, entriesFlushed, goneIsFlushed);
}

bool fileFlushed(const QString &path, bool goneIsFlushed)
{
    noteDiskCall(DiskCall::DataFlush);
    if (!flushMayProceed(DiskCall::DataFlush))
        return failedCall(path);
    return flushedThrough(path, O_RDONLY, dataFlushed, goneIsFlushed);
}

// The files' data to the disk, several at once: a file system that commits
// its journal for a file made or grown commits once for all the files that
// wait together, where one after the other each would wait for a commit of
// its own, behind every other program's writes. A file gone needs nothing.
bool filesFlushed(const QStringList &files)
{
    // Nothing waits for the disk: one after the other, each heard as it goes.
    if (skipDiskFlushScopes > 0)
        return std::all_of(files.cbegin(), files.cend(), [](const QString &file) { return fileFlushed(file, true); });
    for (const QString &file : files) {
        noteDiskCall(DiskCall::DataFlush);
        if (!flushMayProceed(DiskCall::DataFlush))
            return failedCall(file);
    }
    std::atomic<qsizetype> next{0};
    std::atomic<bool> failed{false};
    const auto flushSome = [&] {
        for (qsizetype i; !failed && (i = next++) < files.size();)
            if (!flushedThrough(files[i], O_RDONLY, dataFlushed, true))
                failed = true;
    };
    const qsizetype hands = std::min<qsizetype>(files.size(), FlushesAtOnce);
    std::vector<std::thread> helpers;
    try {
        for (qsizetype i = 1; i < hands; ++i)
            helpers.emplace_back(flushSome);
    } catch (const std::system_error &) {
        // No more threads to be had: the hands there are do it all.
    }
    flushSome();
    for (std::thread &helper : helpers)
        helper.join();
    return !failed;
}

} // namespace

SkipDiskFlushScope::SkipDiskFlushScope()
{
    ++skipDiskFlushScopes;
}

SkipDiskFlushScope::~SkipDiskFlushScope()
{
    --skipDiskFlushScopes;
}

bool flushFileToDisk(int descriptor)
{
    noteDiskCall(DiskCall::DataFlush);
    return flushMayProceed(DiskCall::DataFlush) && dataFlushed(descriptor);
}

bool flushFileToDisk(const QString &path)
{
    return fileFlushed(path, false);
}

bool flushFolderToDisk(const QString &path)
{
    return folderFlushed(path, false);
}

bool flushJournalToDisk(int descriptor)
{
    return dataFlushed(descriptor);
}

void UnflushedChanges::addFile(const QString &path)
{
    if (!m_filesListed.contains(path)) {
        m_filesListed.insert(path);
        m_files.append(path);
    }
}

void UnflushedChanges::addFolder(const QString &path)
{
    if (!m_foldersListed.contains(path)) {
        m_foldersListed.insert(path);
        m_folders.append(path);
    }
}

void UnflushedChanges::addEntryOf(const QString &path)
{
    addFolder(QFileInfo(path).absolutePath());
}

bool UnflushedChanges::flush()
{
    if (!filesFlushed(m_files))
        return false;
    for (const QString &folder : std::as_const(m_folders))
        if (!folderFlushed(folder, true))
            return false;
    *this = {};
    return true;
}

} // namespace storage
