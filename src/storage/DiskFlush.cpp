#include "storage/DiskFlush.h"

#include "storage/FileWrite.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace storage {

namespace {

bool skipDiskFlush = false;

bool flushedThrough(const QString &path, int (*flush)(int))
{
    if (skipDiskFlush)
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
    skipDiskFlush = true;
}

SkipDiskFlushScope::~SkipDiskFlushScope()
{
    skipDiskFlush = false;
}

bool flushFileToDisk(const QString &path)
{
    return flushedThrough(path, ::fsync);
}

bool flushFileSystemToDisk(const QString &path)
{
    return flushedThrough(path, ::syncfs);
}

bool flushDataToDisk(int descriptor)
{
    return skipDiskFlush || ::fdatasync(descriptor) == 0;
}

} // namespace storage
