#include "storage/FileWrite.h"

#include "storage/DataPath.h"
#include "storage/SaveUndo.h"
#include "storage/WriteFault.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace storage {

namespace {

int skipDiskFlushScopes = 0;

// A link is replaced through to its target, as the file it stands for.
QString resolvedTarget(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

// A hidden temporary file beside the target, in the same folder so that the
// rename stays on one file system, holding the bytes written and checked.
// Closed, so that a batch keeps no file open; not yet flushed to disk. None
// for an empty target: a data path refused for leading out of the program
// folder, which must not become a file of the current folder.
std::unique_ptr<QTemporaryFile> writtenTemporary(const QString &target, QByteArrayView bytes)
{
    if (target.isEmpty())
        return nullptr;
    const QFileInfo targetInfo(target);
    auto temporary = std::make_unique<QTemporaryFile>(
        targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() + QStringLiteral(".XXXXXX"));
    if (!temporary->open() || !writeAll(*temporary, bytes) || !flushAll(*temporary)
        || temporary->size() != bytes.size())
        return nullptr;
    temporary->setPermissions(targetInfo.exists()
                                  ? targetInfo.permissions()
                                  : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                        | QFile::ReadOther);
    temporary->close();
    return temporary;
}

// Flushes to disk through the file at `path`: ::fsync for that file,
// ::syncfs for the whole file system it is on (one flush for a batch).
bool flushedToDisk(const QString &path, int (*flush)(int))
{
    if (skipDiskFlushScopes > 0)
        return true;
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (descriptor < 0)
        return false;
    const bool synced = flush(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

bool holdsExactly(const QString &path, QByteArrayView bytes)
{
    QFile file(path);
    return file.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

// Keeps the file being replaced for a save's undo, then renames over it.
bool putInPlace(QTemporaryFile &temporary, const QString &target)
{
    if (!keepFileBeforeChange(target))
        return false;
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(target).constData())
        != 0)
        return false;
    temporary.setAutoRemove(false);
    noteFileCreated(target);
    return true;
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

bool writeAll(QFileDevice &device, QByteArrayView bytes)
{
    if (!writeMayProceed())
        return false;
    return device.write(bytes.data(), bytes.size()) == bytes.size();
}

bool flushAll(QFileDevice &device)
{
    return device.flush() && device.error() == QFileDevice::NoError;
}

bool replaceFile(const QString &path, QByteArrayView bytes)
{
    const QString target = resolvedTarget(path);
    const std::unique_ptr<QTemporaryFile> temporary = writtenTemporary(target, bytes);
    return temporary && flushedToDisk(temporary->fileName(), ::fsync) && putInPlace(*temporary, target);
}

bool replaceFiles(const std::vector<FileBytes> &files)
{
    std::vector<std::pair<QString, std::unique_ptr<QTemporaryFile>>> written;
    for (const FileBytes &file : files) {
        if (file.path.isEmpty())
            return false;
        QString target = resolvedTarget(file.path);
        if (holdsExactly(target, file.bytes))
            continue;
        std::unique_ptr<QTemporaryFile> temporary = writtenTemporary(target, file.bytes);
        if (!temporary)
            return false;
        written.emplace_back(std::move(target), std::move(temporary));
    }
    if (written.empty())
        return true;
    // One file alone is flushed by itself, not with the whole file system.
    if (!flushedToDisk(written.front().second->fileName(), written.size() == 1 ? ::fsync : ::syncfs))
        return false;
    for (auto &[target, temporary] : written)
        if (!putInPlace(*temporary, target))
            return false;
    return true;
}

} // namespace storage
