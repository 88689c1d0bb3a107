/*
 * Creates a folder with all its files in one visible step, and detects a creation that was stopped
 * midway. The files are written and flushed in a work folder beside the target, which is then
 * renamed. Both public functions derive the same work name from the path, which is how a later run
 * finds what an earlier one left.
 */
#include "storage/WholeFolder.h"

#include "storage/DataPath.h"
#include "storage/DescriptorIo.h"
#include "storage/DiskFlush.h"
#include "storage/FolderRemoval.h"
#include "storage/WriteFault.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace storage {

namespace {

QString workFolder(const QFileInfo &folder)
{
    // For /d/cat this gives /d/.cat.en-cours: the same parent, so that the final rename stays
    // within one folder.
    return folder.absolutePath() + QStringLiteral("/.") + folder.fileName() + QStringLiteral(".en-cours");
}

// What the entry is, a link not followed; none when there is none.
std::optional<mode_t> entryKind(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status.st_mode & S_IFMT;
}

bool writtenNew(int folder, const QString &name, QByteArrayView bytes)
{
    if (!writeMayProceed())
        return false;
    noteDiskCall(DiskCall::DataWrite);
    // O_EXCL makes a name listed twice fail the whole creation rather than overwrite the first
    // file.
    const Descriptor file(::openat(folder, QFile::encodeName(name).constData(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    return file.isOpen() && writeAt(file.get(), 0, bytes);
}

bool filledAndRenamed(const QString &work, const QString &folder, const std::vector<FileBytes> &files)
{
    if (::mkdir(QFile::encodeName(work).constData(), 0777) != 0)
        return false;
    {
        const Descriptor inside(
            ::open(QFile::encodeName(work).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!inside.isOpen())
            return false;
        for (const FileBytes &file : files)
            if (!writtenNew(inside.get(), file.path, file.bytes))
                return false;
    }
    // The files and the work folder's entries are flushed before the rename, so that the final
    // name does not reach the disk ahead of the contents.
    UnflushedChanges written;
    for (const FileBytes &file : files)
        written.addFile(work + u'/' + file.path);
    written.addFolder(work);
    if (!written.flush() || !writeMayProceed())
        return false;
    noteDiskCall(DiskCall::DataWrite);
    return std::rename(QFile::encodeName(work).constData(), QFile::encodeName(folder).constData()) == 0;
}

} // namespace

bool createWholeFolder(QStringView subPath, const std::vector<FileBytes> &files)
{
    const QString folder = dataPath(subPath);
    // A link counts as present even when its target is missing, since entryKind does not follow
    // it.
    if (folder.isEmpty() || entryKind(folder))
        return false;
    const QFileInfo info(folder);
    const QString work = workFolder(info);
    // A leftover of an earlier attempt is cleared first, or mkdir would fail on it; QFile::remove
    // deals with one that is not a folder.
    if (entryKind(work) && !removeFolderTree(work) && !QFile::remove(work))
        return false;
    if (!filledAndRenamed(work, folder, files)) {
        removeFolderTree(work);
        return false;
    }
    return flushFolderToDisk(info.absolutePath());
}

bool wholeFolderCutShort(QStringView subPath)
{
    const QString folder = dataPath(subPath);
    if (folder.isEmpty())
        return false;
    const QString work = workFolder(QFileInfo(folder));
    // Only a real folder counts as a cut-short creation; a file or a link of that name does not.
    if (entryKind(work) != S_IFDIR)
        return false;
    if (!entryKind(folder))
        return true;
    removeFolderTree(work);
    return false;
}

} // namespace storage
