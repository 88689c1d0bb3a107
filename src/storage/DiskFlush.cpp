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

// One flush: a file's data, or a folder's entries.
struct Flush {
    QString path;
    bool folder;
};

// The program folder holds the journal: its entries are the journal's.
DiskCall callOf(const Flush &flush)
{
    return flush.folder && flush.path == programFolder() ? DiskCall::FolderFlush : DiskCall::DataFlush;
}

// The flush itself, once heard and let through.
bool made(const Flush &flush, bool goneIsFlushed)
{
    return flush.folder ? flushedThrough(flush.path, O_RDONLY | O_DIRECTORY, entriesFlushed, goneIsFlushed)
                        : flushedThrough(flush.path, O_RDONLY, dataFlushed, goneIsFlushed);
}

bool flushedAlone(const Flush &flush, bool goneIsFlushed)
{
    noteDiskCall(callOf(flush));
    if (!flushMayProceed(callOf(flush)))
        return failedCall(flush.path);
    return made(flush, goneIsFlushed);
}

// The flushes all at once, several in flight: a file system that commits
// its journal for a file made or grown, or for a folder's new entries,
// commits once for all that wait together, where one after the other each
// would wait for a commit of its own, behind every other program's writes.
// Nothing needs one of them on the disk before another: all are, once this
// returns true. A path gone needs nothing.
bool flushedTogether(const std::vector<Flush> &flushes)
{
    // Nothing waits for the disk: one after the other, each heard as it goes.
    if (skipDiskFlushScopes > 0)
        return std::all_of(flushes.cbegin(), flushes.cend(),
                           [](const Flush &flush) { return flushedAlone(flush, true); });
    for (const Flush &flush : flushes) {
        noteDiskCall(callOf(flush));
        if (!flushMayProceed(callOf(flush)))
            return failedCall(flush.path);
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    const auto flushSome = [&] {
        // Set out last first: a piece of work lists its folders last, and
        // their commits, the ones the files' do not make, then overlap them.
        for (std::size_t i; !failed && (i = next++) < flushes.size();) {
            if (!made(flushes[flushes.size() - 1 - i], true))
                failed = true;
        }
    };
    const std::size_t hands = std::min<std::size_t>(flushes.size(), FlushesAtOnce);
    std::vector<std::thread> helpers;
    try {
        for (std::size_t i = 1; i < hands; ++i)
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
    return flushedAlone({path, false}, false);
}

bool flushFolderToDisk(const QString &path)
{
    return flushedAlone({path, true}, false);
}

bool flushJournalToDisk(int descriptor)
{
    // Noted with the folder's flush, as the journal's (SaveJournal).
    return flushMayProceed(DiskCall::JournalFlush) && dataFlushed(descriptor);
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
    std::vector<Flush> flushes;
    flushes.reserve(std::size_t(m_files.size() + m_folders.size()));
    for (const QString &file : std::as_const(m_files))
        flushes.push_back({file, false});
    for (const QString &folder : std::as_const(m_folders))
        flushes.push_back({folder, true});
    if (!flushedTogether(flushes))
        return false;
    *this = {};
    return true;
}

} // namespace storage
