#include "storage/NoReplaceRename.h"

#include "storage/WriteFault.h"

#include <QFile>

#include <cerrno>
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

int noReplaceRename(const QByteArray &from, const QByteArray &to)
{
    if (const int refusal = noReplaceRenameRefusal(); refusal != 0) {
        errno = refusal;
        return -1;
    }
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
}

} // namespace

bool renameWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    noteDiskCall(DiskCall::DataWrite);
    if (!writeMayProceed())
        return false;
    if (noReplaceRename(source, target) == 0)
        return true;
    if (!flagRefused(errno))
        return false;
    struct stat status {};
    if (::lstat(source.constData(), &status) != 0)
        return false;
    // A folder has no second link: the name is taken by an empty folder of
    // our own, which the rename then replaces.
    const bool folder = S_ISDIR(status.st_mode);
    if ((folder ? ::mkdir(target.constData(), 0700) : ::link(source.constData(), target.constData())) != 0)
        return false;
    noteDiskCall(DiskCall::DataWrite);
    return writeMayProceed()
           && (folder ? ::rename(source.constData(), target.constData()) : ::unlink(source.constData())) == 0;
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
