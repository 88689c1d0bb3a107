/*
 * Asks the system who owns an entry and whether it can be written, changing nothing. An entry that
 * cannot be examined gives the empty or false answer, so false does not prove that a write would
 * succeed.
 */
#include "storage/EntryRights.h"

#include "storage/DescriptorIo.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

QString otherOwnerOf(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || status.st_uid == ::geteuid())
        return {};
    if (const passwd *user = ::getpwuid(status.st_uid))
        return QString::fromLocal8Bit(user->pw_name);
    return QString::number(status.st_uid);
}

QString accountName()
{
    if (const passwd *user = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(user->pw_name);
    return QString::number(::geteuid());
}

bool refusesThisAccount(const QString &path)
{
    struct stat status {};
    const QByteArray name = QFile::encodeName(path);
    // The file type is tested first because faccessat would follow a link. Other errors, such as a
    // read-only file system, are not counted as a refusal.
    return ::lstat(name.constData(), &status) == 0 && S_ISREG(status.st_mode)
           && ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM);
}

bool isImmutable(const QString &path)
{
    // O_NONBLOCK keeps a pipe from blocking the open.
    const Descriptor entry(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    int flags = 0;
    return entry.isOpen() && ::ioctl(entry.get(), FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_IMMUTABLE_FL) != 0;
}

} // namespace storage
