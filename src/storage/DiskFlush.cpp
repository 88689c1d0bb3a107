#include "storage/DiskFlush.h"

#include "storage/DescriptorIo.h"
#include "storage/FileWrite.h"
#include "storage/PowerCut.h"
#include "storage/ProgramFolder.h"
#include "storage/WriteFault.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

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
bool flushedThrough(const QString &path, int flags, bool (*flush)(int), bool goneIsFlushed)
{
    const Descriptor descriptor(::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC));
    if (!descriptor.isOpen())
        return goneIsFlushed && errno == ENOENT;
    return flush(descriptor.get());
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
    return flushMayProceed(call) && flushedThrough(path, O_RDONLY | O_DIRECTORY, entriesFlushed, goneIsFlushed);
}

bool fileFlushed(const QString &path, bool goneIsFlushed)
{
    noteDiskCall(DiskCall::DataFlush);
    return flushMayProceed(DiskCall::DataFlush) && flushedThrough(path, O_RDONLY, dataFlushed, goneIsFlushed);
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
    for (const QString &file : std::as_const(m_files))
        if (!fileFlushed(file, true))
            return false;
    for (const QString &folder : std::as_const(m_folders))
        if (!folderFlushed(folder, true))
            return false;
    *this = {};
    return true;
}

} // namespace storage
