#include "storage/NoReplaceRename.h"

#include "storage/DescriptorIo.h"
#include "storage/WriteFault.h"

#include <QFile>

#include <cerrno>
#include <optional>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace {

bool flagRefused(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// A file system without hard links: exFAT and FAT through FUSE say EPERM,
// others that they have no such call.
bool linksRefused(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

int noReplaceRename(const QByteArray &from, const QByteArray &to)
{
    if (const int refusal = noReplaceRenameRefusal(); refusal != 0) {
        errno = refusal;
        return -1;
    }
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
}

int secondLink(const QByteArray &from, const QByteArray &to)
{
    if (const int refusal = linkRefusal(); refusal != 0) {
        errno = refusal;
        return -1;
    }
    return ::link(from.constData(), to.constData());
}

} // namespace

bool linkedUnder(const QString &from, const QString &to)
{
    return secondLink(QFile::encodeName(from), QFile::encodeName(to)) == 0;
}

namespace {

// The entry `path` names, links not followed: its file system and inode.
struct EntryKey {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const EntryKey &) const = default;
};

std::optional<EntryKey> keyOf(const QByteArray &path)
{
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0)
        return std::nullopt;
    return EntryKey{status.st_dev, status.st_ino};
}

// A step that fails leaves `error` in errno, whatever was called after it.
bool failedWith(int error)
{
    errno = error;
    return false;
}

// The new name is claimed first, by a call that fails where it is taken (an
// empty folder made there, or an empty file made exclusively), then the entry
// takes it by a rename over that claim, made only while the claim still
// stands there. A stop between the two leaves the empty claim; a rename
// refused takes the claim away again.
bool renamedOverAClaim(const QByteArray &from, const QByteArray &to, const QString &target, bool folder)
{
    if (!writeMayProceed(DiskCall::DataWrite))
        return false;
    noteNaming(target);
    if (folder) {
        if (::mkdir(to.constData(), 0700) != 0)
            return false;
    } else {
        const Descriptor claim(::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!claim.isOpen())
            return false;
    }
    const std::optional<EntryKey> claim = keyOf(to);
    int error = EEXIST;
    if (writeMayProceed(DiskCall::DataWrite)) {
        noteNaming(target);
        // Another process may have put its own entry there since.
        if (keyOf(to) == claim && ::rename(from.constData(), to.constData()) == 0)
            return true;
        if (keyOf(to) == claim)
            error = errno;
    } else {
        error = errno;
    }
    if (keyOf(to) == claim && putBackMayProceed())
        folder ? ::rmdir(to.constData()) : ::unlink(to.constData());
    return failedWith(error);
}

// The file takes the new name by a second link, which fails where the name
// is taken, then loses the old one. Where that second step fails, the new
// name goes again, so that the file keeps its old name alone; where even
// that fails, both lead to it (sameFileUnderBothNames), and the new name is
// given as asked.
bool renamedByASecondLink(const QByteArray &from, const QByteArray &to, const QString &target)
{
    if (!writeMayProceed(DiskCall::DataWrite))
        return false;
    noteNaming(target);
    if (secondLink(from, to) != 0)
        return linksRefused(errno) && renamedOverAClaim(from, to, target, false);
    if (writeMayProceed(DiskCall::DataWrite) && ::unlink(from.constData()) == 0)
        return true;
    const int error = errno;
    if (!putBackMayProceed() || ::unlink(to.constData()) != 0)
        return true;
    return failedWith(error);
}

} // namespace

bool renameWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (!writeMayProceed(DiskCall::DataWrite))
        return false;
    noteNaming(to);
    if (noReplaceRename(source, target) == 0)
        return true;
    if (!flagRefused(errno))
        return false;
    struct stat status {};
    if (::lstat(source.constData(), &status) != 0)
        return false;
    // A folder has no second link.
    return S_ISDIR(status.st_mode) ? renamedOverAClaim(source, target, to, true)
                                   : renamedByASecondLink(source, target, to);
}

bool sameFileUnderBothNames(const QString &first, const QString &second)
{
    struct stat one {};
    struct stat other {};
    return ::lstat(QFile::encodeName(first).constData(), &one) == 0
           && ::lstat(QFile::encodeName(second).constData(), &other) == 0 && one.st_dev == other.st_dev
           && one.st_ino == other.st_ino;
}

} // namespace storage
