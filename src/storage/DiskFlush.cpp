#include "storage/DiskFlush.h"

#include "storage/FileWrite.h"
#include "storage/WriteFault.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace storage {

namespace {

int skipDiskFlushScopes = 0;

bool flushedThrough(const QString &path, int (*flush)(int))
{
    if (skipDiskFlushScopes > 0)
        return true;
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = flush(descriptor) == 0;
    ::close(descriptor);
    return synced;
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

bool flushFileToDisk(const QString &path)
{
    noteDiskCall(DiskCall::DataFlush);
    return flushMayProceed(DiskCall::DataFlush) && flushedThrough(path, ::fsync);
}

bool flushFileSystemToDisk(const QString &path)
{
    noteDiskCall(DiskCall::DataFlush);
    return flushMayProceed(DiskCall::DataFlush) && flushedThrough(path, ::syncfs);
}

bool flushFolderToDisk(const QString &path)
{
    noteDiskCall(DiskCall::FolderFlush);
    return flushMayProceed(DiskCall::FolderFlush) && flushedThrough(path, ::fsync);
}

bool flushDataToDisk(int descriptor)
{
    return skipDiskFlushScopes > 0 || ::fdatasync(descriptor) == 0;
}

} // namespace storage
